#include "models/items/StickerItem.h"

#include <utility>

#include "frame/util/Global.h"
#include "net/User.h"

namespace Tonvale::Models {

StickerItem::StickerItem(Models::Item item, std::shared_ptr<engine::Sprite> sprite) : item(std::move(item)), spriteSelf(std::move(sprite)) {
    const auto user = Global::User();
    isUnlocked = user && user->GetItemUnlocked(this->item.ItemID);
}

}  // namespace Tonvale::Models
