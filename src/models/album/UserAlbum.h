#pragma once

#include <cstdint>

namespace Tonvale::Models {

class JsonReader;

// The player's album record.
class UserAlbum {
public:
    explicit UserAlbum(const JsonReader& node);

    int32_t AlbumID = 0;
};

}  // namespace Tonvale::Models
