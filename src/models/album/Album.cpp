#include "models/Album.h"

#include "models/JsonReader.h"

namespace Tonvale::Models {

Album::Album(const JsonReader&) {}

}  // namespace Tonvale::Models
