/*
 * Turns item keys, reward lines, categories and amounts into screen text, mostly by lookups in the
 * current User's lists. Names go through RewardNameOf, which picks the list by reward category;
 * kind words go from the catalogue item's category through CategoryWordOf to the localisation.
 * PlaySkinPartOf is the one table of play-skin parts, so ItemCategoryToLocalizationKey and
 * GetCurrentEquipmentItemKey accept the same categories. Nothing is cached: a method that needs
 * the user asks Global::User again and handles its absence.
 */
#include "features/gacha/items/ItemHelper.h"

#include <optional>
#include <stdexcept>

#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "frame/localisation/L.h"
#include "frame/popups/PopupAlert.h"
#include "frame/popups/PopupManager.h"
#include "frame/settings/UserConfigs.h"
#include "frame/util/Global.h"
#include "frame/util/Log.h"
#include "frame/util/Util.h"
#include "models/album/Album.h"
#include "models/catalogue/Pack.h"
#include "models/catalogue/Track.h"
#include "models/items/Item.h"
#include "models/items/PlaySkinInfo.h"
#include "models/items/RewardItem.h"
#include "models/items/UserPlaySkin.h"
#include "models/json/ValueBounds.h"
#include "net/User.h"

namespace Tonvale {

namespace {

using Models::ItemCategoryType;
using Models::RewardCategory;

// Returns a localisation key, not shown text; the caller passes it to L::Get. A category without a
// case gets "word.etc", the same word as an item that isn't found, so only the error line tells
// the two apart.
std::string_view CategoryWordOf(ItemCategoryType category) {
    switch (category) {
        case ItemCategoryType::PACK: return "word.pack";
        case ItemCategoryType::TRACK: return "word.category_track";
        case ItemCategoryType::TASKEVENT_GAUGE: return "word.taskevent_gauge";
        case ItemCategoryType::INGAME_CHARMING: return "word.ingame_charming";
        case ItemCategoryType::PROFILE_TITLE: return "word.profile_title";
        case ItemCategoryType::PROFILE_ICON: return "word.profile_icon";
        case ItemCategoryType::PROFILE_BORDER: return "word.profile_border";
        case ItemCategoryType::PROFILE_BACKGROUND: return "word.profile_background";
        case ItemCategoryType::CHARACTER_SKIN: return "word.characterskin";
        case ItemCategoryType::CHARACTER_PIECE: return "word.characterskinpiece";
        case ItemCategoryType::ROOT_CHARACTER: return "word.character";
        case ItemCategoryType::ROOTCHARACTER_PIECE: return "word.rootcharacterpiece";
        case ItemCategoryType::STICKER: return "word.playdeco";
        case ItemCategoryType::PLAY_NOTE: return "word.play_note";
        case ItemCategoryType::PLAY_BACKGROUND: return "word.play_background";
        case ItemCategoryType::PLAY_SCOUTER: return "word.play_scouter";
        case ItemCategoryType::PLAY_COMBOJUDGE: return "word.play_combojudge";
        case ItemCategoryType::PLAY_GEAR: return "word.play_gear";
        case ItemCategoryType::PLAY_PULSEEFFECT: return "word.play_pulseeffect";
        case ItemCategoryType::PLAY_HITEFFECT: return "word.play_hiteffect";
        case ItemCategoryType::ALBUM: return "word.album";
        default: return "word.etc";
    }
}

// The part word and the preset's key field of a play-skin part; none for another category.
struct PlaySkinPart {
    // Views a string literal, so it stays valid for the whole run.
    std::string_view word;
    // Pointer to member: it names a field of PlaySkinInfo rather than an object, and is applied to
    // the chosen preset with .* to read that part's item key.
    std::string Models::PlaySkinInfo::*key;
};

// A further play-skin part needs one case here, with its word and its field. PLAY_GEAR, for
// example, gives "playgear" and PlaySkinGearKey.
std::optional<PlaySkinPart> PlaySkinPartOf(ItemCategoryType category) {
    using Info = Models::PlaySkinInfo;
    switch (category) {
        case ItemCategoryType::PLAY_NOTE: return PlaySkinPart{"playnote", &Info::PlaySkinNoteKey};
        case ItemCategoryType::PLAY_BACKGROUND: return PlaySkinPart{"playbackground", &Info::PlaySkinBackgroundKey};
        case ItemCategoryType::PLAY_SCOUTER: return PlaySkinPart{"playscouter", &Info::PlaySkinScouterKey};
        case ItemCategoryType::PLAY_COMBOJUDGE: return PlaySkinPart{"playcombojudge", &Info::PlaySkinComboJudgeKey};
        case ItemCategoryType::PLAY_GEAR: return PlaySkinPart{"playgear", &Info::PlaySkinGearKey};
        case ItemCategoryType::PLAY_PULSEEFFECT: return PlaySkinPart{"playpulseeffect", &Info::PlaySkinPulseEffectKey};
        case ItemCategoryType::PLAY_OFFSETSIGN: return PlaySkinPart{"playoffsetsign", &Info::PlaySkinOffsetSignKey};
        case ItemCategoryType::PLAY_SPEEDCHANGEMARKER:
            return PlaySkinPart{"playspeedchangemarker", &Info::PlaySkinSpeedChangeMarkerKey};
        case ItemCategoryType::PLAY_HITEFFECT: return PlaySkinPart{"playhiteffect", &Info::PlaySkinHitEffectKey};
        default: return std::nullopt;
    }
}

// Case counts in this match. The result points into the user's own list, so use it only while that
// user is held; it is null when no item has the key.
const Models::Item* CatalogueItemOfKey(const User& user, std::string_view key) {
    return FirstOf(user.Items, [&](const Models::Item& item) { return item.Key == key; });
}

// The display name by the line's category; none when its record is missing.
std::optional<std::string> RewardNameOf(const User& user, const Models::RewardItem& rewardItem) {
    const std::string& key = rewardItem.Key();
    // The category alone picks the list, with no fallback to another one: a PACK line whose pack
    // is missing gets no name, even if user.Items holds its key.
    switch (rewardItem.Category) {
        case RewardCategory::PACK: {
            // PackItemKey is optional and must be tested before it is dereferenced; a pack without
            // one never matches.
            const Models::Pack* pack = FirstOf(user.Packs, [&](const Models::Pack& p) {
                return p.PackItemKey && Util::StringEqualsOrdinalIgnoreCase(*p.PackItemKey, key);
            });
            if (pack) return pack->Title();
            return std::nullopt;
        }
        case RewardCategory::TRACK: {
            const Models::Track* track = FirstOf(
                user.Tracks, [&](const Models::Track& t) { return Util::StringEqualsOrdinalIgnoreCase(t.TrackItemKey, key); });
            if (track) return track->Title;
            return std::nullopt;
        }
        case RewardCategory::TASKEVENT_GAUGE: {
            const Models::Item* item = CatalogueItemOfKey(user, key);
            if (item) return item->Name();
            return std::nullopt;
        }
        case RewardCategory::ALBUM: {
            // AlbumKey is compared without the prefix: "album.spring" becomes "spring", which must
            // then match exactly, case included.
            const std::string albumKey = engine::strings::Replace(key, "album.", "");
            const Models::Album* album = FirstOf(user.Albums, [&](const Models::Album& a) { return a.AlbumKey == albumKey; });
            if (album) return album->Title();
            return std::nullopt;
        }
        default: {
            const Models::Item* item = FirstOf(
                user.Items, [&](const Models::Item& i) { return Util::StringEqualsOrdinalIgnoreCase(i.Key, key); });
            if (item) return item->Name();
            return std::nullopt;
        }
    }
}

}  // namespace

std::string ItemHelper::GetRewardItemNameString(std::string_view itemKey) {
    // The amount 1 only completes the reward line; RewardNameOf reads the key and the category,
    // not the value.
    return GetRewardItemNameString(Models::RewardItem(std::string(itemKey), 1));
}

std::string ItemHelper::GetRewardItemNameString(const Models::RewardItem& rewardItem) {
    const auto user = Global::User();
    std::optional<std::string> name = user ? RewardNameOf(*user, rewardItem) : std::nullopt;
    // An empty string still counts as a name and is returned without an error line. Only a missing
    // record or a missing user reaches the log.
    if (name) return std::move(*name);
    Log::Error("no name of the reward item, key : {0}, category : {1}", rewardItem.Key(), static_cast<int32_t>(rewardItem.Category));
    return {};
}

std::string ItemHelper::GetRewardItemCategoryNameString(std::string_view itemKey) {
    const auto user = Global::User();
    const Models::Item* item = user ? CatalogueItemOfKey(*user, itemKey) : nullptr;
    if (item == nullptr) {
        Log::Error("no item for the category word, key : {0}", itemKey);
        return L::Get("word.etc");
    }
    return L::Get(CategoryWordOf(item->Category));
}

std::string ItemHelper::GetRewardItemCategoryNameString(const Models::RewardItem& rewardItem) {
    // Only the key is passed on, so the word follows the catalogue item's category and not the one
    // held by the reward line.
    return GetRewardItemCategoryNameString(rewardItem.Key());
}

std::string ItemHelper::ItemCategoryToLocalizationKey(ItemCategoryType category) {
    if (const std::optional<PlaySkinPart> part = PlaySkinPartOf(category)) return std::string(part->word);
    // The alert must be opened before the throw, which leaves the method at once. Callers passing
    // a category of unknown kind have to expect the exception.
    UI::PopupManager::ShowPopup<UI::PopupAlert>(UI::PopupAlertArgs(std::string(WrongCategoryText)), true,
                                                VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
    throw std::invalid_argument(std::string(WrongCategoryText));
}

// The largest amount a reply may hold is the largest this short form shows: 100,000 of its last suffix.
static_assert(Models::LargestShownAmount == 100'000LL * 1000 * 1000 * 1000 && ItemHelper::symbols.size() == 3);

std::string ItemHelper::GetItemAmountStringToSymbol(int64_t value) {
    if (value <= 99999) return engine::Format("{0:0}", value);
    // A float keeps about seven significant digits, so a large amount is rounded before it is
    // shown.
    float x = static_cast<float>(value);
    size_t i = 0;
    for (;;) {
        // Dividing before the test keeps the suffix in step with the divisions done. 123456
        // becomes 123.456 and shows "123.46k"; 100000000 becomes exactly 100000 and stays
        // "100,000.00k"; 250000000 becomes 250000, goes round again and shows "250.00m".
        x /= 1000.0f;
        // Past the last suffix the amount stays in it, however large.
        if (x <= 100000.0f || i + 1 == symbols.size()) break;
        ++i;
    }
    return engine::Format("{0:N2}{1}", x, symbols[i]);
}

std::string ItemHelper::GetCurrentEquipmentItemKey(ItemCategoryType category) {
    const std::optional<PlaySkinPart> part = PlaySkinPartOf(category);
    // Not being a play-skin part is an ordinary answer here, so there is no log line, alert or
    // exception.
    if (!part) return {};
    const auto user = Global::User();
    const int32_t index = UserConfigs::UserPlaySkinPresetIndex.Value();
    // The order matters: the user is tested before its list, and the list before its size. With
    // two presets, index 2 is already out of range.
    if (!user || !user->UserPlaySkinList || index < 0 || static_cast<size_t>(index) >= user->UserPlaySkinList->size()) {
        Log::Error("no play-skin preset at index {0}", index);
        return {};
    }
    // The preset supplies the object and the part supplies the field, so one expression serves
    // every play-skin category.
    return (*user->UserPlaySkinList)[static_cast<size_t>(index)].PlaySkinInfo.*(part->key);
}

}  // namespace Tonvale
