#pragma once

#include <memory>

#include "models/items/Item.h"

namespace engine {
class Sprite;
}

namespace Tonvale::Models {

// An entry of a sticker list: the sticker, its picture and whether the player may place it.
class StickerItem {
public:
    // `isUnlocked` from the current player's holdings.
    StickerItem(Models::Item item, std::shared_ptr<engine::Sprite> sprite);

    Models::Item item;
    std::shared_ptr<engine::Sprite> spriteSelf;
    bool isSelect = false;
    bool isUnlocked = false;
};

}  // namespace Tonvale::Models
