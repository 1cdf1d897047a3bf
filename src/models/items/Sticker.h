#pragma once

#include <string>
#include <vector>

#include "models/items/StickerBelong.h"

namespace Tonvale::Models {

class JsonReader;

// A sticker of the catalogue and the groups it belongs to.
class Sticker {
public:
    explicit Sticker(const JsonReader& node);

    std::string StickerItemKey;
    // Empty when the server sends no array.
    std::vector<StickerBelong> Belongs;
};

}  // namespace Tonvale::Models
