#pragma once

#include <vector>

#include "models/items/StickerInfo.h"

namespace Tonvale::Models {

class JsonReader;

// A sticker layout: the placed stickers in drawing order.
class StickerInfoList {
public:
    StickerInfoList() = default;
    // The layout object of a stored layout text: its "ListInfo" array; none gives an empty layout.
    explicit StickerInfoList(const JsonReader& node);

    std::vector<StickerInfo> ListInfo;
};

}  // namespace Tonvale::Models
