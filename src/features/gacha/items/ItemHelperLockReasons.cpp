/*
 * Tells why a track or chart is locked by looking for an obtain condition that names a certain
 * place. The pack tests go from track to pack, to the pack's catalogue item, then to that item's
 * conditions; the other two start from the track's or map's own item key. Without a current User
 * each test answers false.
 */
#include <string_view>

#include "features/gacha/items/ItemHelper.h"
#include "frame/util/Global.h"
#include "models/catalogue/Map.h"
#include "models/catalogue/Pack.h"
#include "models/catalogue/Track.h"
#include "models/items/Item.h"
#include "models/items/ItemObtainCondition.h"
#include "net/User.h"

namespace Tonvale {

namespace {

// Some obtain condition of `itemKey` at `place`; released ones only unless `anyState`.
bool HasObtainPlace(const User& user, std::string_view itemKey, std::string_view place, bool anyState) {
    return FirstOf(user.ItemObtainConditions, [&](const Models::ItemObtainCondition& condition) {
               return condition.ItemKey == itemKey && condition.Place == place && (anyState || condition.IsReleased());
           }) != nullptr;
}

// The catalogue item of the track's pack; none without the pack, its key or the item.
const Models::Item* PackItemOfTrack(const User& user, const Models::Track& track) {
    const Models::Pack* pack = FirstOf(user.Packs, [&](const Models::Pack& p) { return p.PackID == track.PackID; });
    if (pack == nullptr || !pack->PackItemKey) return nullptr;
    return FirstOf(user.Items, [&](const Models::Item& item) { return item.Key == *pack->PackItemKey; });
}

bool PackItemHasPlace(const Models::Track& track, std::string_view place, bool anyState) {
    const auto user = Global::User();
    if (!user) return false;
    const Models::Item* item = PackItemOfTrack(*user, track);
    // A broken link anywhere on the way from track to item reads as "not this place".
    return item != nullptr && HasObtainPlace(*user, item->Key, place, anyState);
}

}  // namespace

// Passing true lets a shop condition count before it is released; the other tests pass false.
bool ItemHelper::IsTrackNeedPurchase(const Models::Track& track) { return PackItemHasPlace(track, "DirodivoShop", true); }

bool ItemHelper::IsTrackNeedRozezuz(const Models::Track& track) { return PackItemHasPlace(track, "ZuzuLab", false); }

bool ItemHelper::IsTrackNeedBattlePass(const Models::Track& track) { return PackItemHasPlace(track, "BattlePass", false); }

bool ItemHelper::IsTrackNeedPerformerLevel(const Models::Track& track) {
    const auto user = Global::User();
    // The key goes straight to the conditions without a catalogue lookup, so a match counts even
    // when user.Items lacks the item.
    return user && HasObtainPlace(*user, track.TrackItemKey, "PerformerLevel", false);
}

bool ItemHelper::IsTrackNeedDarkMoon(const Models::Map& map) {
    const auto user = Global::User();
    return user && HasObtainPlace(*user, map.MapItemKey(), "DarkMoon", false);
}

}  // namespace Tonvale
