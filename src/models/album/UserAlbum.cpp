#include "models/UserAlbum.h"

#include "models/JsonReader.h"

namespace Tonvale::Models {

UserAlbum::UserAlbum(const JsonReader& node)
    : AlbumID(node.IntOr("AlbumPk")) {}

}  // namespace Tonvale::Models
