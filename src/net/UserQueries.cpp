#include "engine/Clock.h"
#include "models/Item.h"
#include "models/UserItem.h"
#include "net/User.h"

namespace Tonvale {

int64_t User::GetItemIDFromKey(std::string_view itemKey) const {
    if (!Items) return -1;
    for (const Models::Item& item : *Items) {
        if (item.Key == itemKey) return item.ItemID;
    }
    return -1;
}

bool User::GetItemUnlocked(int64_t itemID) const {
    if (itemID == -1 || !UserItems) return false;
    const auto holding = std::find_if(UserItems->begin(), UserItems->end(),
                                      [&](const Models::UserItem& userItem) { return userItem.ItemID == itemID; });
    if (holding == UserItems->end()) return false;
    switch (holding->State) {
        case Models::UserItemState::DELETED:
            return false;
        case Models::UserItemState::RELEASED_PERIODIC: {
            const engine::DateTime now = engine::Clock::UtcNow();
            return holding->StartDate <= now && now <= holding->EndDate;
        }
        default:
            return true;
    }
}

}  // namespace Tonvale
