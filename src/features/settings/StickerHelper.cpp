/*
 * Reads, trims, saves and filters sticker layouts. For a signed-in player the layouts are the
 * presets held on the user object, picked by a stored index; for guests at an exhibition they are
 * JSON texts in four local config slots. GetUserStickerData chooses between the two sources, and
 * SaveFestivalSticker carries presets over into the slots. SaveSticker sends a layout through the
 * user object and reports how that ended. The filter check depends only on the user's data and the
 * filter settings.
 */
#include "features/settings/StickerHelper.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "frame/localisation/L.h"
#include "frame/popups/PopupAlert.h"
#include "frame/popups/PopupManager.h"
#include "frame/settings/UserConfigs.h"
#include "frame/util/Global.h"
#include "frame/util/Log.h"
#include "frame/util/Util.h"
#include "models/items/Item.h"
#include "models/items/Sticker.h"
#include "models/items/UserStickerInfo.h"
#include "net/User.h"

namespace Tonvale {

namespace {

// Maps 0 to 3 to slots 1 to 4, so index 0 is FestivalUserStickerSlot1. Any other index gives null,
// which callers must check unless their index is already bounded.
UserConfig::UserConfigString* StickerFestivalSlot(int32_t index) {
    UserConfig::UserConfigString* const slots[] = {&UserConfigs::FestivalUserStickerSlot1, &UserConfigs::FestivalUserStickerSlot2,
                                                  &UserConfigs::FestivalUserStickerSlot3, &UserConfigs::FestivalUserStickerSlot4};
    if (index < 0 || index >= 4) return nullptr;
    return slots[index];
}

// The filter setting of one sticker group; none for a value that is no group.
UserConfig::UserConfigBool* StickerGroupFilter(Models::StickerBelong belong) {
    switch (belong) {
        case Models::StickerBelong::ORIGIN_OF_STARS: return &UserConfigs::StickerFilterOriginOfStarts;
        case Models::StickerBelong::GUARDIAN: return &UserConfigs::StickerFilterGuardians;
        case Models::StickerBelong::LIVES_OF_STARS: return &UserConfigs::StickerFilterLiveStars;
        case Models::StickerBelong::ANOTHER_WORLD: return &UserConfigs::StickerFilterAnotherWorld;
        case Models::StickerBelong::ETC: return &UserConfigs::StickerFilterETC;
        default: return nullptr;
    }
}

}  // namespace

// A missing user is treated like a guest.
Models::StickerInfoList StickerHelper::GetUserStickerData() {
    const std::shared_ptr<User> user = Global::User();
    if (!user || user->IsGuest) {
        if (Util::IsFestival()) return LoadFestivalSticker(UserConfigs::FestivalStickerSlotIndex.Value());
        return {};
    }
    const int32_t index = UserConfigs::UserStickerInfoIndex.Value();
    // The negative test has to come before the cast: -1 turned into size_t would be a huge number.
    if (!user->UserStickerInfo || index < 0 || static_cast<size_t>(index) >= user->UserStickerInfo->size()) {
        Log::Warning("sticker preset {0} is not held; the layout is empty", index);
        return {};
    }
    // Taken by reference so that the erasing below changes the user's preset itself; a copy would
    // leave the unowned stickers in it.
    std::vector<Models::StickerInfo>& list = (*user->UserStickerInfo)[static_cast<size_t>(index)].StickerInfoList.ListInfo;
    // The index moves on only when an entry is kept. With A owned, B not and C owned, erasing B at
    // 1 shifts C to 1, and the next pass checks C instead of skipping it.
    for (size_t i = 0; i < list.size();) {
        const std::string& key = list[i].Key;
        const bool inCatalogue = FirstOf(user->Items, [&](const Models::Item& item) { return item.Key == key; }) != nullptr;
        if (inCatalogue && user->GetItemUnlocked(key)) {
            ++i;
        } else {
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    // Returned by value, so a caller can edit the layout without touching the preset.
    return (*user->UserStickerInfo)[static_cast<size_t>(index)].StickerInfoList;
}

Models::StickerInfoList StickerHelper::LoadFestivalSticker(int32_t index) {
    UserConfig::UserConfigString* const slot = StickerFestivalSlot(index);
    if (!slot) return {};
    const std::string text = slot->Value();
    // An empty slot counts as an empty layout and never reaches the JSON parser.
    if (text.empty()) return {};
    return Models::StickerInfoList::FromJsonText(text, "exhibition sticker slot " + std::to_string(index));
}

void StickerHelper::SaveFestivalSticker() {
    const std::shared_ptr<User> user = Global::User();
    // Without a user or presets the count is 0, so the loop only logs warnings. With two presets,
    // slots 0 and 1 are written while 2 and 3 keep their earlier text.
    const size_t count = user && user->UserStickerInfo ? user->UserStickerInfo->size() : 0;
    for (int32_t index = 0; index < 4; ++index) {
        if (static_cast<size_t>(index) >= count) {
            Log::Warning("no sticker preset {0} for its exhibition slot", index);
            continue;
        }
        // The slot pointer needs no null check because the loop keeps index within 0 to 3.
        StickerFestivalSlot(index)->SetValue((*user->UserStickerInfo)[static_cast<size_t>(index)].StickerInfoList.ToJson());
    }
}

engine::Task<StickerHelper::SaveOutcome> StickerHelper::SaveSticker(Models::StickerInfoList infoList) {
    const std::shared_ptr<User> user = Global::User();
    if (!user || user->IsGuest) co_return SaveOutcome{};
    // Starts as not succeeded with no message, which is also what the caller gets if the callback
    // never runs.
    SaveOutcome outcome;
    // The callback writes into outcome by reference; that local lives in the coroutine frame,
    // which stays alive across this await.
    co_await user->UpddateUserPlayDecoPreset(infoList.ToJson(), UserConfigs::UserStickerInfoIndex.Value(),
                                             [&](bool succeeded, const std::string& message) {
                                                 outcome.IsSucceed = succeeded;
                                                 outcome.Message = message;
                                             });
    co_return outcome;
}

engine::Task<void> StickerHelper::PopupMaxSticker() {
    // The limit shown in the text comes from MaxStickerCount, so changing the constant changes the
    // alert too.
    auto alert = UI::PopupManager::ShowPopupAsync<UI::PopupAlert>(UI::PopupAlertArgs(L::Get("popup.livecontrol.decoexceed", MaxStickerCount)),
                                                                  true, VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
    co_await alert;
}

// Two tests must both pass: ownership first, then group. With both ownership filters off nothing
// is shown, whatever the groups say.
bool StickerHelper::IsStickerPassFilter(const Models::Item& itemSticker) {
    const std::shared_ptr<User> user = Global::User();
    const bool owned = user && user->GetItemUnlocked(itemSticker.ItemID);
    if (owned && !UserConfigs::StickerFilterPossessed.Value()) return false;
    if (!owned && !UserConfigs::StickerFilterNotPossessed.Value()) return false;
    const Models::Sticker* sticker =
        user ? FirstOf(user->Stickers, [&](const Models::Sticker& s) { return s.StickerItemKey == itemSticker.Key; }) : nullptr;
    if (!sticker) {
        Log::Error("no sticker record for the item : {0}", itemSticker.Key);
        return false;
    }
    // One enabled group is enough: a sticker in GUARDIAN and ETC passes with only the ETC filter
    // on. A sticker with no group, or only unknown ones, falls through to false.
    for (const Models::StickerBelong belong : sticker->Belongs) {
        UserConfig::UserConfigBool* const filter = StickerGroupFilter(belong);
        if (filter && filter->Value()) return true;
    }
    return false;
}

}  // namespace Tonvale
