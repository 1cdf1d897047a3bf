#include "models/album/Album.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

Album::Album(const JsonReader&) {}

}  // namespace Tonvale::Models
