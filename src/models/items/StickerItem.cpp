/*
 * Pairs an item with its sprite and looks up its unlocked state once, at construction.
 */
#include "models/items/StickerItem.h"

#include <utility>

#include "models/account/RecordQueries.h"

namespace Tonvale::Models {

StickerItem::StickerItem(Models::Item item, std::shared_ptr<engine::Sprite> sprite) : item(std::move(item)), spriteSelf(std::move(sprite)) {
    // `this->` is needed: the parameter `item` has been moved from.
    isUnlocked = RecordQueries::GetItemUnlocked(this->item.ItemID);
}

}  // namespace Tonvale::Models
