/*
 * Resolves a play-skin category to the part key or catalogue item the player should see.
 * GetPlaySkinUserItemKey reads the preset chosen in UserConfigs, and GetSkinPartKey narrows that
 * result to keys the user's catalogue holds. The item lookups search the same catalogue but take
 * their key from other sources. The steps that refuse a part fall back to GetSkinDefaultKey or
 * GetSkinDefaultItem.
 */
#include "features/settings/PlaySkinPartsHelper.h"

#include <cstdint>
#include <memory>

#include "features/gacha/items/ItemHelper.h"
#include "frame/settings/UserConfigs.h"
#include "frame/util/Global.h"
#include "frame/util/Log.h"
#include "models/items/Item.h"
#include "models/items/PlaySkinInfo.h"
#include "models/items/UserPlaySkin.h"
#include "net/User.h"

namespace Tonvale {

using Models::ItemCategoryType;

namespace {

// A missing user counts as a guest, so callers may dereference the user once this returns false.
bool PlaySkinIsGuest(const std::shared_ptr<User>& user) { return !user || user->IsGuest; }

// Category and key must both match: a key listed under another category is not found, and the
// result is then null.
const Models::Item* PlaySkinCatalogueItem(const User& user, ItemCategoryType category, std::string_view key) {
    return FirstOf(user.Items, [&](const Models::Item& item) { return item.Category == category && item.Key == key; });
}

}  // namespace

std::string PlaySkinPartsHelper::GetSkinDefaultKey(ItemCategoryType category) {
    // A new play-skin category needs its own case here and a value inside the range that
    // IsPlaySkinCategory tests.
    switch (category) {
        case ItemCategoryType::PLAY_NOTE: return std::string(PlayNoteDefault);
        case ItemCategoryType::PLAY_BACKGROUND: return std::string(PlayBackgroundDefault);
        case ItemCategoryType::PLAY_SCOUTER: return std::string(PlayScouterDefault);
        case ItemCategoryType::PLAY_COMBOJUDGE: return std::string(PlayComboJudgeDefault);
        case ItemCategoryType::PLAY_GEAR: return std::string(PlayGearDefault);
        case ItemCategoryType::PLAY_PULSEEFFECT: return std::string(PlayPulseEffectDefault);
        case ItemCategoryType::PLAY_OFFSETSIGN: return std::string(PlayOffsetSignDefault);
        case ItemCategoryType::PLAY_SPEEDCHANGEMARKER: return std::string(PlaySpeedChangeMarkerDefault);
        case ItemCategoryType::PLAY_HITEFFECT: return std::string(PlayHitEffectDefault);
        default:
            Log::Error("no default play-skin key for category {0}", static_cast<int32_t>(category));
            return {};
    }
}

bool PlaySkinPartsHelper::IsPlaySkinCategory(ItemCategoryType category) {
    const auto value = static_cast<int32_t>(category);
    // Relies on the play-skin categories being contiguous: with PLAY_NOTE at 451 and
    // PLAY_HITEFFECT at 459, 455 passes and 460 does not.
    return value >= static_cast<int32_t>(ItemCategoryType::PLAY_NOTE) && value <= static_cast<int32_t>(ItemCategoryType::PLAY_HITEFFECT);
}

std::string PlaySkinPartsHelper::GetPlaySkinUserItemKey(ItemCategoryType category) {
    const std::shared_ptr<User> user = Global::User();
    if (PlaySkinIsGuest(user)) return GetSkinDefaultKey(category);
    const size_t count = user->UserPlaySkinList ? user->UserPlaySkinList->size() : 0;
    int32_t index = UserConfigs::UserPlaySkinPresetIndex.Value();
    // With 3 presets, index 2 stands while 3 or -1 is stored back as 0. With no presets, no index
    // can pass, so 0 is stored then too.
    if (index < 0 || static_cast<size_t>(index) >= count) {
        Log::Warning("play-skin preset {0} is not held; the first preset is used", index);
        UserConfigs::UserPlaySkinPresetIndex.SetValue(0);
        index = 0;
    }
    // Must stay ahead of the element access, because the list can be null or empty here.
    if (count == 0) return GetSkinDefaultKey(category);
    const std::string key = (*user->UserPlaySkinList)[static_cast<size_t>(index)].PlaySkinInfo.GetPlayPartsKey(category);
    // Other categories have no default key to fall back on, so their key is returned without an
    // ownership test.
    if (!IsPlaySkinCategory(category)) return key;
    return user->GetItemUnlocked(key) ? key : GetSkinDefaultKey(category);
}

std::string PlaySkinPartsHelper::GetSkinPartKey(ItemCategoryType category) {
    const std::shared_ptr<User> user = Global::User();
    if (PlaySkinIsGuest(user)) return GetSkinDefaultKey(category);
    const std::string key = GetPlaySkinUserItemKey(category);
    const Models::Item* item = PlaySkinCatalogueItem(*user, category, key);
    if (!item) {
        Log::Error("no catalogue item for the play-skin key : {0}", key);
        return GetSkinDefaultKey(category);
    }
    // Ownership is tested here by the catalogue item's ID, whereas the preset lookup tested it by
    // key.
    return user->GetItemUnlocked(item->ItemID) ? item->Key : GetSkinDefaultKey(item->Category);
}

const Models::Item* PlaySkinPartsHelper::GetSkinDefaultItem(ItemCategoryType category) {
    const std::shared_ptr<User> user = Global::User();
    if (!user) return nullptr;
    return PlaySkinCatalogueItem(*user, category, GetSkinDefaultKey(category));
}

const Models::Item* PlaySkinPartsHelper::GetPlaySkinUserItem(ItemCategoryType category) {
    const std::shared_ptr<User> user = Global::User();
    const std::string key = ItemHelper::GetCurrentEquipmentItemKey(category);
    const Models::Item* item = user ? PlaySkinCatalogueItem(*user, category, key) : nullptr;
    if (!item) {
        Log::Error("no catalogue item for the play-skin key : {0}", key);
        return nullptr;
    }
    // The user is not null here: without one the item stays null and the branch above has
    // returned.
    return user->GetItemUnlocked(item->ItemID) ? item : GetSkinDefaultItem(category);
}

engine::Task<void> PlaySkinPartsHelper::SetPlaySkinUserItem(Models::Item item) {
    Log::Error("play-skin parts are not set one by one, category : {0}", static_cast<int32_t>(item.Category));
    co_return;
}

}  // namespace Tonvale
