#include "models/album/AlbumPlayConstraint.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

AlbumPlayConstraint::AlbumPlayConstraint(const JsonReader&) {}

}  // namespace Tonvale::Models
