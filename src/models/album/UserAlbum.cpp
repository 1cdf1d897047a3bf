#include "models/album/UserAlbum.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

UserAlbum::UserAlbum(const JsonReader& node)
    : AlbumID(node.IntOr("AlbumPk")) {}

}  // namespace Tonvale::Models
