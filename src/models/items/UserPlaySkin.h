#pragma once

#include <cstdint>

#include "models/items/PlaySkinInfo.h"

namespace Tonvale::Models {

class JsonReader;

// One stored play-skin preset, as the server sends it.
class UserPlaySkin {
public:
    explicit UserPlaySkin(const JsonReader& node);

    // The server's preset number; the client addresses presets by list position instead.
    int32_t Order = 0;
    Models::PlaySkinInfo PlaySkinInfo;
};

}  // namespace Tonvale::Models
