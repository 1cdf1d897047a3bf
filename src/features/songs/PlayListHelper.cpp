/*
 * Answers the play lists' questions about modes, locks, level texts and categories from the
 * current account data. The methods keep no state of their own: those that need the account make a
 * PlayListRules for the call, read packs, charts and items through it, and let it go on return.
 * Missing data leads to a plain fallback, such as false, the "ALL" category, an empty title or
 * "-", so callers need no checks of their own before asking.
 */
#include "features/songs/PlayListHelper.h"

#include <algorithm>
#include <optional>

#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "features/songs/PlayListRules.h"
#include "features/songs/PlayListTrack.h"
#include "frame/localisation/L.h"
#include "frame/util/Global.h"
#include "frame/util/Log.h"
#include "frame/util/Util.h"
#include "models/catalogue/DifficultyMode.h"
#include "models/catalogue/Map.h"
#include "models/catalogue/Pack.h"
#include "models/catalogue/PackCategory.h"
#include "models/catalogue/SubscriptionRotateSong.h"
#include "models/catalogue/Track.h"
#include "models/items/Item.h"
#include "net/MetaData.h"
#include "net/User.h"

namespace Tonvale {

namespace {

// One bit a mode: 0x47 is binary 1000111, so bits 0, 1, 2 and 6 are set.
constexpr uint32_t ThumbModeMask = 0x47;
// Modes from here up (5, 6 and 7) need their chart unlocked; the lower ones do not.
constexpr int32_t HelperFirstHighMode = 5;

// The released tracks of one pack, or of a list of ids (ids without a released track skipped).
void AppendPackTracks(const User& user, const Models::Pack* pack, std::vector<Models::Track>& group) {
    // PackOfKey gives null for a key without a pack, and such a group simply stays empty.
    if (pack == nullptr || !user.Tracks) return;
    for (const Models::Track& track : *user.Tracks)
        if (track.IsRelease() && track.PackID == pack->PackID) group.push_back(track);
}

void AppendRotationTracks(const User& user, const std::vector<int64_t>& ids, std::vector<Models::Track>& group) {
    // An id listed twice is added twice; nothing here removes duplicates.
    for (const int64_t id : ids) {
        const Models::Track* track = user.TrackOf(id);
        if (track != nullptr && track->IsRelease()) group.push_back(*track);
    }
}

}  // namespace

bool PlayListHelper::IsThumbByMode(int32_t mode) {
    // The range test must come before the shift, since shifting by a negative count or by the full
    // width of the type is undefined. Mode 6 gives 0x47 >> 6 = 1, a thumb mode; mode 5 gives 0x47
    // >> 5 = 2, whose lowest bit is 0.
    if (mode < 0 || mode > static_cast<int32_t>(Models::DifficultyMode::ABYSS)) return false;
    return ((ThumbModeMask >> static_cast<uint32_t>(mode)) & 1u) != 0;
}

bool PlayListHelper::IsCurrentFingerModeToDifficultyMode(PlayListFingerModeType fingerModeType, int32_t mode) {
    if (fingerModeType == PlayListFingerModeType::THUMB) return mode == 0 || mode == 1 || mode == 2 || mode == 6;
    if (fingerModeType == PlayListFingerModeType::MULTYFINGER) return mode == 3 || mode == 4 || mode == 5 || mode == 7;
    return false;
}

int32_t PlayListHelper::GetModeUIOrderToMode(int32_t mode) {
    // Modes 3, 4 and 5 each move up one place to let mode 6 in at place 3, so the buttons run 0,
    // 1, 2, 6, 3, 4, 5, 7. Any other value is returned unchanged, out-of-range ones included.
    switch (mode) {
        case 3: return 4;
        case 4: return 5;
        case 5: return 6;
        case 6: return 3;
        default: return mode;
    }
}

bool PlayListHelper::IsPackReleased(const Models::Pack& pack) {
    if (!pack.IsReleased()) return false;
    const PlayListRules rules;
    // The hidden flag sits on the item, not on the pack, so a pack without a key or without a
    // matching item cannot be judged and counts as not released.
    const Models::Item* item = pack.PackItemKey ? rules.Account().ItemOfKey(*pack.PackItemKey) : nullptr;
    if (item == nullptr) return false;
    return !item->IsHidden || rules.Account().GetItemUnlocked(item->ItemID);
}

bool PlayListHelper::IsTrackReleased(const Models::Track& track) { return track.IsRelease(); }

bool PlayListHelper::IsPackUnlock(std::string_view packItemKey) {
    // This key is answered before the lookup, so it needs neither a pack nor an item in the
    // account data.
    if (packItemKey == "pack.membership") return true;
    const PlayListRules rules;
    const Models::Pack* pack = rules.PackOfKey(packItemKey);
    const Models::Item* item = pack == nullptr ? nullptr : rules.Account().ItemOfKey(packItemKey);
    if (item == nullptr) {
        Log::Error("no pack or pack item : {0}", packItemKey);
        return false;
    }
    return rules.Account().GetItemUnlocked(item->ItemID);
}

bool PlayListHelper::IsMapCanPlay(int64_t mapID) {
    const PlayListRules rules;
    const Models::Map* chart = FirstOf(rules.Account().Maps, [&](const Models::Map& map) { return map.MapID() == mapID; });
    // Admins and festival builds get true even for an id that has no chart, which is why this
    // stands before the null test.
    if (rules.IsAdminOrFestival()) return true;
    if (chart == nullptr) return false;
    const int32_t mode = chart->Mode();
    // The chart asked for and the first chart of its track and mode are passed separately, because
    // a track may list several charts in one mode and the membership test looks at the latter.
    return rules.CanPlayFromMembership(chart->TrackID(), mode, chart, rules.MapOf(chart->TrackID(), mode));
}

bool PlayListHelper::IsLockFromNotPlayList(const PlayListTrack& playListTrack, int32_t mode) {
    if (!playListTrack.Track) return true;
    const PlayListRules rules;
    const Models::Map* map = rules.MapOf(playListTrack.Track->TrackID, mode);
    if (map == nullptr) return true;
    // A low mode counts as open once it has a chart, whether or not that chart is unlocked: a
    // locked chart in mode 4 gives false, one in mode 5 gives true.
    return !rules.MapUnlocked(map) && mode >= HelperFirstHighMode;
}

bool PlayListHelper::IsPlayListFavoriteTrack(int64_t trackID) {
    const PlayListRules rules;
    return !rules.IsGuest() && rules.Account().IsPlayListFavoriteTrack(trackID);
}

std::string PlayListHelper::GetLevelString(const PlayListTrack& playListTrack, int32_t mode) {
    // A mode that is no slot must not be used as an index into Difficultys; it is shown as level
    // -1.
    if (!PlayListTrack::IsSlot(mode)) return GetLevelText(-1, !IsThumbByMode(mode));
    return GetLevelText(playListTrack.Difficultys[static_cast<std::size_t>(mode)], !IsThumbByMode(mode));
}

std::string PlayListHelper::GetTrackLevelString(const Models::Map* map) {
    if (map == nullptr || !map->IsRelease()) return std::string(NONE);
    return GetLevelText(map->Difficulty(), Util::IsMultiFinger(static_cast<Models::DifficultyMode>(map->Mode())));
}

std::string PlayListHelper::GetLevelText(int32_t level, bool multiFinger) {
    const auto metaData = Global::MetaData();
    // Stays empty when the levels have not been loaded, and the level is then printed as it is.
    // With a cap of 15, thumb levels 14, 15 and 17 read "14", "15+" and "15+", and a multi-finger
    // 17 reads "S15+".
    std::optional<int32_t> cap;
    if (metaData && metaData->TrackMaxLevel)
        cap = multiFinger ? metaData->TrackMaxLevel->MultiFingerMaxLevel() : metaData->TrackMaxLevel->ThumbMaxLevel();
    if (!multiFinger) return cap && level >= *cap ? engine::Format("{0}+", *cap) : engine::Format("{0}", level);
    return cap && level >= *cap ? engine::Format("S{0}+", *cap) : engine::Format("S{0}", level);
}

bool PlayListHelper::IsLockLevel(PlayListMapLockType lockType) {
    switch (lockType) {
        case PlayListMapLockType::LOCK_MAP_ABYSS:
        case PlayListMapLockType::LOCK_MAP_CHAOS:
        case PlayListMapLockType::LOCK_MAP_COSMOS:
        case PlayListMapLockType::LOCK_DARKMOON: return true;
        default: return false;
    }
}

bool PlayListHelper::IsLockCanNotPlay(PlayListMapLockType lockType) {
    switch (lockType) {
        case PlayListMapLockType::LOCK_SUBSCRIPTION_BASIC:
        case PlayListMapLockType::LOCK_SUBSCRIPTION_VOVIRE:
        case PlayListMapLockType::LOCK_PACK:
        case PlayListMapLockType::LOCK_TRACK: return true;
        default: return false;
    }
}

PlayListMainCategoryType PlayListHelper::GetPlayListMainCategoryTypeFromPack(int64_t packID) {
    const PlayListRules rules;
    const Models::Pack* pack = rules.PackOf(packID);
    if (pack == nullptr) return PlayListMainCategoryType::ALL;
    // The pack's own category is tested before its filter category, so a membership or single pack
    // keeps that category whatever its filter category says.
    if (pack->PackCategory == Models::PackCategory::MEMBERSHIP) return PlayListMainCategoryType::MEMBERSHIP;
    if (pack->PackCategory == Models::PackCategory::SINGLE) return PlayListMainCategoryType::SINGLE;
    if (pack->PackFilterCategory == CATEGORY_ORIGINAL_CHARACTER) return PlayListMainCategoryType::ORIGINAL_CHARACTER;
    if (pack->PackFilterCategory == CATEGORY_PREMIUM_MUSIC) return PlayListMainCategoryType::PREMIUM_MUSIC;
    if (pack->PackFilterCategory == CATEGORY_COLLABORATION) return PlayListMainCategoryType::COLLABORATION;
    return PlayListMainCategoryType::ALL;
}

std::string PlayListHelper::GetFilterTypeFromPack(int64_t packID) {
    const PlayListRules rules;
    const Models::Pack* pack = rules.PackOf(packID);
    // An unknown pack lands on the whole list.
    if (pack == nullptr) return std::string(CATEGORY_ALL);
    if (pack->PackCategory == Models::PackCategory::MEMBERSHIP) return std::string(CATEGORY_MEMBERSHIP);
    if (pack->PackCategory == Models::PackCategory::SINGLE) return std::string(CATEGORY_SINGLE);
    // Membership and single packs are filtered as a group by a category word, every other pack by
    // its own item key. A pack without a key gives an empty string.
    return std::string(PlayListRules::PackKey(pack));
}

std::string PlayListHelper::GetCategoryTitle(PlayListMainCategoryType type, std::string_view filterKey) {
    const PlayListRules rules;
    switch (type) {
        case PlayListMainCategoryType::ORIGINAL_CHARACTER:
        case PlayListMainCategoryType::PREMIUM_MUSIC:
        case PlayListMainCategoryType::COLLABORATION: {
            // For these three categories filterKey is a pack item key and the title is that
            // pack's; the other cases do not read it.
            const Models::Pack* pack = rules.PackOfKey(filterKey);
            return pack != nullptr ? pack->Title() : std::string();
        }
        case PlayListMainCategoryType::MEMBERSHIP: return L::Get("word.membershippack");
        case PlayListMainCategoryType::SINGLE: {
            // All single packs share one category, so the title of the first one in the list
            // stands for them.
            const Models::Pack* pack = FirstOf(rules.Account().Packs, [](const Models::Pack& p) {
                return p.PackCategory == Models::PackCategory::SINGLE;
            });
            return pack != nullptr ? pack->Title() : std::string();
        }
        case PlayListMainCategoryType::FAVORITE: return L::Get("scene.playlist.favorites");
        case PlayListMainCategoryType::AD_PLAY: return L::Get("word.adplay");
        default: return L::Get("scene.playlist.all");
    }
}

std::vector<Models::Track> PlayListHelper::GetSubscriptionTrackList() {
    const PlayListRules rules;
    const User& user = rules.Account();
    const engine::TitleCollator collator;
    std::vector<Models::Track> list;
    // Sorting each group before it is appended keeps the four groups apart in the result. The
    // collator compares titles only, so the order of tracks with equal titles is not fixed.
    const auto appendSorted = [&](std::vector<Models::Track> group) {
        std::sort(group.begin(), group.end(),
                  [&](const Models::Track& a, const Models::Track& b) { return collator.Compare(a.Title, b.Title) < 0; });
        list.insert(list.end(), group.begin(), group.end());
    };
    std::vector<Models::Track> group;
    AppendPackTracks(user, rules.PackOfKey("pack.basic"), group);
    appendSorted(std::move(group));
    // A moved-from vector has no specified contents, so it is reset before the next group is
    // gathered.
    group = {};
    AppendPackTracks(user, rules.PackOfKey("pack.vovire"), group);
    appendSorted(std::move(group));
    // Stands in for the ids when the account has no rotation, which leaves both rotation groups
    // empty.
    const std::vector<int64_t> none;
    group = {};
    AppendRotationTracks(user, user.SubscriptionRotateSong ? user.SubscriptionRotateSong->BasicTrackIDs : none, group);
    appendSorted(std::move(group));
    group = {};
    AppendRotationTracks(user, user.SubscriptionRotateSong ? user.SubscriptionRotateSong->VovireTrackIDs : none, group);
    appendSorted(std::move(group));
    return list;
}

}  // namespace Tonvale
