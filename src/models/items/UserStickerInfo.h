#pragma once

#include <cstdint>

#include "models/items/StickerInfoList.h"

namespace Tonvale::Models {

class JsonReader;

// One saved sticker layout of the player.
class UserStickerInfo {
public:
    // A layout text that is not a layout gives an empty layout and an error line.
    explicit UserStickerInfo(const JsonReader& node);

    // Empty when the server sends no layout text.
    Models::StickerInfoList StickerInfoList;
    // The server's preset slot; the client addresses presets by list position instead.
    int32_t Order = 0;
};

}  // namespace Tonvale::Models
