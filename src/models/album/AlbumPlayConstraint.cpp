#include "models/AlbumPlayConstraint.h"

#include "models/JsonReader.h"

namespace Tonvale::Models {

AlbumPlayConstraint::AlbumPlayConstraint(const JsonReader&) {}

}  // namespace Tonvale::Models
