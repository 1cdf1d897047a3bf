#include "models/AlbumOpenCondition.h"

#include "models/JsonReader.h"

namespace Tonvale::Models {

AlbumOpenCondition::AlbumOpenCondition(const JsonReader&) {}

}  // namespace Tonvale::Models
