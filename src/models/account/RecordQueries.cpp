#include "models/account/RecordQueries.h"

#include <algorithm>

#include "frame/routes/RecordRoutes.h"
#include "models/catalogue/Map.h"
#include "models/catalogue/Pack.h"
#include "models/catalogue/Track.h"
#include "models/catalogue/TrackList.h"
#include "models/items/Item.h"
#include "models/items/UserItem.h"
#include "models/shop/Product.h"
#include "models/shop/UserProduct.h"
#include "net/User.h"

namespace Tonvale::Models {


std::shared_ptr<User> RecordQueries::CurrentUser() { return Routes::CurrentUser(); }

std::string RecordQueries::LocalizedArgs(std::string_view key, std::span<const engine::FormatArg> args) {
    return Routes::LocalisedText(key, args);
}

int64_t RecordQueries::GetItemIDFromKey(std::string_view itemKey) {
    const std::shared_ptr<User> user = CurrentUser();
    return user ? user->GetItemIDFromKey(itemKey) : -1;
}

bool RecordQueries::GetItemUnlocked(int64_t itemID) {
    const std::shared_ptr<User> user = CurrentUser();
    return user && user->GetItemUnlocked(itemID);
}

bool RecordQueries::GetItemUnlocked(std::string_view itemKey) { return GetItemUnlocked(GetItemIDFromKey(itemKey)); }

bool RecordQueries::GetTrackUnlock(int64_t trackID) {
    const std::shared_ptr<User> user = CurrentUser();
    return user && user->GetTrackUnlock(trackID);
}

bool RecordQueries::GetMapUnlock(int64_t mapID) {
    const std::shared_ptr<User> user = CurrentUser();
    return user && user->GetMapUnlock(mapID);
}

bool RecordQueries::GetPackUnlock(int64_t packID) {
    const std::shared_ptr<User> user = CurrentUser();
    return user && user->GetPackUnlock(packID);
}

bool RecordQueries::IsProductPurchased(const Product& product) {
    if (product.Category() == ProductCategory::STAR_FRAGMENT) return false;
    if (product.State() == ProductState::RELEASED_CONSUMABLE) return false;
    if (product.State() == ProductState::RELEASED_LIMITED_TIME) {
        const std::shared_ptr<User> user = CurrentUser();
        const UserProduct* bought = user ? FirstOf(user->UserProducts, [&](const UserProduct& p) {
            return p.ProductID() == product.ProductID();
        })
                                         : nullptr;
        return bought != nullptr && bought->BuyCount() >= product.LimitCount();
    }
    return IsRequirdItemUnlock(product);
}

bool RecordQueries::IsRequirdItemUnlock(const Product& product) {
    const auto& required = product.RequiredItems();
    if (required.empty()) return false;
    return std::all_of(required.begin(), required.end(), [](const RewardItem& item) { return GetItemUnlocked(item.Key()); });
}

int64_t RecordQueries::GetUserProductPurchaseCount(const Product& product) {
    const std::shared_ptr<User> user = CurrentUser();
    const UserProduct* bought =
        user ? FirstOf(user->UserProducts, [&](const UserProduct& p) { return p.ProductID() == product.ProductID(); }) : nullptr;
    if (bought == nullptr) return 0;
    return product.RefreshPeriod() == "permanent" ? bought->BuyCount() : bought->PeriodicBuyCount();
}

const Product* RecordQueries::FindProduct(std::string_view productKey) {
    const std::shared_ptr<User> user = CurrentUser();
    return user ? FirstOf(user->Products, [&](const Product& p) { return p.ProductKey() == productKey; }) : nullptr;
}

int32_t RecordQueries::GetMapLockType(const TrackList& trackList, int32_t mode) {
    const std::shared_ptr<User> user = CurrentUser();
    if (!user || user->Permission == 1) return 0;
    const Track& track = trackList.Track();
    if (!GetPackUnlock(track.PackID)) return 6;
    if (!GetTrackUnlock(track.TrackID) || !trackList.TrackUnLocked) return 7;
    if (mode <= 4) return 0;
    const Map* map = FirstOf(user->Maps, [&](const Map& m) { return m.TrackID() == track.TrackID && m.Mode() == mode; });
    if (map != nullptr && GetMapUnlock(map->MapID())) return 0;
    switch (mode) {
        case 5:
            return 2;
        case 7:
            return 3;
        case 6:
            return 1;
        default:
            return 0;
    }
}

}  // namespace Tonvale::Models
