#include "models/AlbumLampCondition.h"

#include "models/JsonReader.h"

namespace Tonvale::Models {

AlbumLampCondition::AlbumLampCondition(const JsonReader&) {}

}  // namespace Tonvale::Models
