/*
 * Answers questions about albums, such as whether one is open, unlocked, cleared or playable, what
 * it costs, and how its conditions and play constraints read on screen. Nothing is cached: lookups
 * start from the current User and search its lists by ID. GetUserAlbum is the base of the unlock,
 * clear, lamp and playable checks, while the constraint methods share one key table that turns a
 * catalogue key into an enum type. Without a User the list queries come back empty and charts
 * count as not owned. CheckAlbumOpenCondition is the one coroutine here; it leads the player
 * through popups and reports back through a callback.
 */
#include "features/album/ReziAlbumHelper.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/base/Format.h"
#include "engine/base/MathUtil.h"
#include "engine/core/Clock.h"
#include "engine/core/Task.h"
#include "features/gacha/items/ItemHelper.h"
#include "features/shop/PopupShopManager.h"
#include "features/shop/membership/SubscriptionHelper.h"
#include "frame/popups/PopupManager.h"
#include "frame/localisation/L.h"
#include "frame/util/Global.h"
#include "frame/util/Log.h"
#include "models/account/UserProfile.h"
#include "models/album/Album.h"
#include "models/album/AlbumOpenCondition.h"
#include "models/album/AlbumPlayConstraint.h"
#include "models/album/UserAlbum.h"
#include "models/catalogue/AquaLevelReachCount.h"
#include "models/catalogue/Map.h"
#include "models/catalogue/Pack.h"
#include "models/catalogue/Track.h"
#include "models/items/Item.h"
#include "models/shop/MembershipType.h"
#include "net/User.h"

namespace Tonvale::Helper {

namespace {

using Models::AlbumPlayConstraintType;

// The constraint keys in the order of their types.
constexpr std::array<std::string_view, 13> AlbumConstraintKeys = {
    ReziAlbumHelper::CONSTRAINT_MISS_PENALTY,      ReziAlbumHelper::CONSTRAINT_START_GAUGE,
    ReziAlbumHelper::CONSTRAINT_MAX_GAUGE,         ReziAlbumHelper::CONSTRAINT_UNRECOVERY,
    ReziAlbumHelper::CONSTRAINT_MISS_COUNT,        ReziAlbumHelper::CONSTRAINT_GREAT_UNDER_COUNT,
    ReziAlbumHelper::CONSTRAINT_GOOD_UNDER_COUNT,  ReziAlbumHelper::CONSTRAINT_RATE_OVER,
    ReziAlbumHelper::CONSTRAINT_SPEED_FIXED,       ReziAlbumHelper::CONSTRAINT_SIGHT_DISRUPTION,
    ReziAlbumHelper::CONSTRAINT_DOT_DAMAGE,        ReziAlbumHelper::CONSTRAINT_RECOVERY_PENALTY,
    ReziAlbumHelper::CONSTRAINT_RECOVERY_ADVANTAGE,
};

// The type of a known key; false for any other.
bool AlbumConstraintTypeOf(std::string_view key, AlbumPlayConstraintType& type) {
    const auto found = std::find(AlbumConstraintKeys.begin(), AlbumConstraintKeys.end(), key);
    if (found == AlbumConstraintKeys.end()) return false;
    // The position in the table is the enum value, so "rate_over" at index 7 becomes the eighth
    // type. A new constraint must be added at the same place in both the table and the enum, or
    // the keys after it map to the wrong type.
    type = static_cast<AlbumPlayConstraintType>(found - AlbumConstraintKeys.begin());
    return true;
}

// A constraint value scaled in single precision, as the texts show it.
float AlbumConstraintScaled(int32_t value, float factor) { return static_cast<float>(value) * factor; }

// Copies the records of one album out of a catalogue list, keeping their order. A list that is not
// loaded gives an empty result, so callers need no check of their own.
template <class T>
std::vector<T> AlbumRecordsOf(const Collection<T>& list, int32_t albumID) {
    std::vector<T> found;
    if (!list) return found;
    for (const T& record : *list)
        if (record.AlbumID == albumID) found.push_back(record);
    return found;
}

bool AlbumListHolds(const std::vector<int32_t>& ids, int32_t id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

const Models::Album* AlbumOfID(const User& user, int32_t albumID) {
    return FirstOf(user.Albums, [&](const Models::Album& album) { return album.AlbumID == albumID; });
}

// Whether the pack of the chart's track is unlocked; a chart or track the catalogue lacks is not owned.
bool AlbumChartOwned(const User& user, const Models::Album& album, int32_t mapID) {
    // Ownership is kept per pack, so the chart is followed to its track and the track to its pack.
    // Both searches are linear, and a missing chart skips the track search because there is no
    // track ID to look for.
    const Models::Map* map = FirstOf(user.Maps, [&](const Models::Map& m) { return m.MapID() == mapID; });
    const Models::Track* track =
        map == nullptr ? nullptr : FirstOf(user.Tracks, [&](const Models::Track& t) { return t.TrackID == map->TrackID(); });
    if (track == nullptr) {
        Log::Error("album {0}: chart {1} or its track is not in the catalogue", album.AlbumID, mapID);
        return false;
    }
    return user.GetPackUnlock(track->PackID);
}

// The condition texts take the met state as a number argument, so the bool is turned into 1 or 0
// here.
int AlbumMetFlag(bool met) { return met ? 1 : 0; }

}  // namespace

const engine::Color ReziAlbumHelper::ColorProgressActive{0.61f, 0.70f, 1.00f, 1.00f};
const engine::Color ReziAlbumHelper::ColorProgressDisabled{0.40f, 0.39f, 0.45f, 1.00f};

// The result points into the User's own list and is not a copy. Use it at once, and copy what is
// needed before anything that may replace the player's data, such as an await.
const Models::UserAlbum* ReziAlbumHelper::GetUserAlbum(const Models::Album& album) {
    const auto user = Global::User();
    if (!user) return nullptr;
    return FirstOf(user->UserAlbums, [&](const Models::UserAlbum& record) { return record.AlbumID == album.AlbumID; });
}

// A record existing at all is what makes an album unlocked; its progress and lamps play no part.
bool ReziAlbumHelper::IsAlbumUnlocked(const Models::Album& album) { return GetUserAlbum(album) != nullptr; }

bool ReziAlbumHelper::IsAlbumOpenByDate(const Models::Album& album) {
    if (!album.IsTemporary) return true;
    // The clock is read once, so both bounds are compared with the same instant.
    const engine::DateTime now = engine::Clock::UtcNow();
    return album.StartDate <= now && now <= album.EndDate;
}

bool ReziAlbumHelper::IsMapHidden(const Models::Album& album, int32_t mapIndex) {
    // The range check must come before the index is used. A position outside the list counts as
    // not hidden instead of failing.
    if (mapIndex < 0 || static_cast<size_t>(mapIndex) >= album.MapIDList.size()) return false;
    const int32_t mapID = album.MapIDList[static_cast<size_t>(mapIndex)];
    return AlbumListHolds(album.HiddenCoverMapIDs, mapID) || AlbumListHolds(album.HiddenModeMapIDs, mapID) ||
           AlbumListHolds(album.HiddenDifficultyMapIDs, mapID);
}

bool ReziAlbumHelper::IsMapAlbumHidden(const Models::Album& album, int32_t mapIndex) {
    // Only the cover list matters here, so a chart hidden just by mode or difficulty is hidden for
    // IsMapHidden but not for this method.
    if (mapIndex < 0 || static_cast<size_t>(mapIndex) >= album.MapIDList.size()) return false;
    return AlbumListHolds(album.HiddenCoverMapIDs, album.MapIDList[static_cast<size_t>(mapIndex)]);
}

bool ReziAlbumHelper::IsAlbumClear(const Models::Album& album) {
    const Models::UserAlbum* record = GetUserAlbum(album);
    // Progress is compared with the album's MapCount field, not with the length of MapIDList. With
    // MapCount 4, a record at 3 is not clear and one at 4 is.
    return record != nullptr && record->Progress >= album.MapCount;
}

bool ReziAlbumHelper::IsAlbumAllLampClear(const Models::Album& album) {
    const Models::UserAlbum* record = GetUserAlbum(album);
    // The empty list must be ruled out first, because all_of is true for an empty range and an
    // album without lamp states would count as fully lit.
    if (record == nullptr || record->LampStateList.empty()) return false;
    return std::all_of(record->LampStateList.begin(), record->LampStateList.end(), [](bool lit) { return lit; });
}

int32_t ReziAlbumHelper::GetAllLampClearAlbumCount() {
    const auto user = Global::User();
    if (!user || !user->Albums) return 0;
    // Every album triggers its own search of the player's records, so the cost grows with albums
    // times records. Keep it out of code that runs each frame.
    return static_cast<int32_t>(
        std::count_if(user->Albums->begin(), user->Albums->end(), [](const Models::Album& album) { return IsAlbumAllLampClear(album); }));
}

std::vector<Models::AlbumOpenCondition> ReziAlbumHelper::GetAlbumOpenCondiotnList(const Models::Album& album) {
    const auto user = Global::User();
    return user ? AlbumRecordsOf(user->AlbumOpenConditions, album.AlbumID) : std::vector<Models::AlbumOpenCondition>();
}

std::string ReziAlbumHelper::GetAlbumOpenConditionString(const Models::AlbumOpenCondition& condition) {
    const auto user = Global::User();
    // The text key is built from the condition key, so each key handled below needs its own
    // localised text, whose placeholders match the arguments passed in that branch.
    const std::string key = engine::Format("rezi_album.open.condition.{0}", condition.ConditionKey);
    const std::string_view conditionKey = condition.ConditionKey;
    const int32_t value = condition.ConditionValue;
    if (conditionKey == BASIC_MEMBERSHIP)
        return L::Get(key, AlbumMetFlag(SubscriptionHelper::IsMembershipBenefitFromMembershipType(Models::MembershipType::BASIC)));
    if (conditionKey == VOVIRE_MEMBERSHIP)
        return L::Get(key, AlbumMetFlag(SubscriptionHelper::IsMembershipBenefitFromMembershipType(Models::MembershipType::VOVIRE)));
    // The text gets both numbers, the present count first and the required one second, in place of
    // a met flag.
    if (conditionKey == ALL_CALEAR_COUNT) return L::Get(key, GetAllLampClearAlbumCount(), value);
    if (conditionKey == AQUA_LEVEL_THUMB || conditionKey == AQUA_LEVEL_MULTI) {
        const bool thumb = conditionKey == AQUA_LEVEL_THUMB;
        const auto profile = user ? user->Profile() : nullptr;
        // A missing profile counts as level 0, so any condition with a positive value reads as not
        // met.
        const int32_t level = profile ? (thumb ? profile->AquaThumbLevel : profile->AquaMultiLevel) : 0;
        // The picture is looked up by the required level, not the player's, and its text is then
        // placed inside the condition's own text.
        const std::string image = L::Get(engine::Format(thumb ? "aqualevel.thumb.image.{0}" : "aqualevel.multi.image.{0}", value));
        return L::Get(key, image, AlbumMetFlag(level >= value));
    }
    if (conditionKey == OWNED_PACK) {
        // The value of this condition is an item ID, not a pack ID. The item is found first, and
        // its key then leads to the pack whose PackItemKey matches. A missing User leaves both
        // pointers null and ends in the error branch, so the last line can use the User without a
        // check.
        const Models::Item* item = user ? FirstOf(user->Items, [&](const Models::Item& i) { return i.ItemID == value; }) : nullptr;
        const Models::Pack* pack =
            item == nullptr ? nullptr
                            : FirstOf(user->Packs, [&](const Models::Pack& p) { return p.PackItemKey && *p.PackItemKey == item->Key; });
        if (pack == nullptr) {
            Log::Error("album {0}: the pack of item {1} is not in the catalogue", condition.AlbumID, value);
            return L::Get(key, std::string(), 0);
        }
        return L::Get(key, pack->Title(), AlbumMetFlag(user->GetPackUnlock(pack->PackID)));
    }
    if (conditionKey == CLEAR_ALBUM || conditionKey == OWNED_ALBUM) {
        const bool own = conditionKey == OWNED_ALBUM;
        // For "clear_album" the value is the ID of the album to clear. For "owned_album" the value
        // is an item ID, as CheckAlbumOpenCondition uses it, so the album is taken from the
        // condition's AlbumID.
        const int32_t albumID = own ? condition.AlbumID : value;
        const Models::Album* album = user ? AlbumOfID(*user, albumID) : nullptr;
        if (album == nullptr) {
            Log::Error("album {0}: album {1} of its open condition is not in the catalogue", condition.AlbumID, albumID);
            return L::Get(key, std::string(), 0);
        }
        return L::Get(key, album->Title(), AlbumMetFlag(own ? IsAlbumUnlocked(*album) : IsAlbumClear(*album)));
    }
    return std::string();
}

// The album is taken by value because the coroutine outlives the caller's expression; a reference
// could dangle across the awaits.
engine::Task<void> ReziAlbumHelper::CheckAlbumOpenCondition(Models::Album album, std::function<void()> onFinish) {
    bool refresh = false;
    for (const Models::AlbumOpenCondition& condition : GetAlbumOpenCondiotnList(album)) {
        const std::string_view key = condition.ConditionKey;
        if (key == OWNED_PACK || key == OWNED_ALBUM) {
            // The User is fetched again for each condition, since an earlier popup may have
            // changed what the player holds.
            const auto user = Global::User();
            const Models::Item* item =
                user ? FirstOf(user->Items, [&](const Models::Item& i) { return i.ItemID == condition.ConditionValue; }) : nullptr;
            // An item already held needs no popup, and one missing from the catalogue cannot be
            // offered. The null test must come first because the second test reads the item.
            if (item == nullptr || user->GetItemUnlocked(item->ItemID)) continue;
            // The callback writes to a local of this coroutine, which stays alive because the task
            // is awaited before the loop goes on.
            auto ask = ItemHelper::ObtainCategoryAskAndResult(*item, [&refresh] { refresh = true; });
            co_await ask;
        } else if (key == BASIC_MEMBERSHIP || key == VOVIRE_MEMBERSHIP) {
            auto shop = UI::PopupManager::ShowPopupAsync<UI::PopupShopManager>(UI::PopupShopManagerArgs(ShopTabType::MEMBERSHIP, "none", 0),
                                                                               true, VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
            co_await shop;
            // The shop's result is not examined, so a visit to the membership tab counts as a
            // possible change even when nothing was bought.
            refresh = true;
        }
    }
    // The callback runs at most once, after the last condition, however many popups were shown. It
    // defaults to null, hence the second test.
    if (refresh && onFinish) onFinish();
}

bool ReziAlbumHelper::IsCanPlay(const Models::Album& album) {
    // The record is needed for every type, including membership albums. For those the benefit is
    // also asked on each call, so a benefit that ends closes the album again while its record
    // remains.
    if (GetUserAlbum(album) == nullptr) return false;
    if (album.AlbumType == Models::AlbumType::MEMBERSHIP_VOVIRE)
        return SubscriptionHelper::IsMembershipBenefitFromMembershipType(Models::MembershipType::VOVIRE);
    if (album.AlbumType == Models::AlbumType::MEMBERSHIP_BASIC)
        return SubscriptionHelper::IsMembershipBenefitFromMembershipType(Models::MembershipType::BASIC);
    return true;
}

int32_t ReziAlbumHelper::GetReadyPrice(const Models::Album& album) {
    if (album.MinPrice == album.MaxPrice) return album.MaxPrice;
    // This guards the division by MapCount below.
    if (album.MapCount == 0) return album.MinPrice;
    const auto user = Global::User();
    int32_t notOwned = 0;
    for (size_t i = 0; i < album.MapIDList.size(); ++i) {
        // The hidden test comes first, so a hidden chart is counted without a look into the
        // catalogue. Without a User every chart counts as not owned, which gives the highest
        // price.
        if (IsMapHidden(album, static_cast<int32_t>(i)) || !user || !AlbumChartOwned(*user, album, album.MapIDList[i])) ++notOwned;
    }
    // With MinPrice 100, MaxPrice 500, MapCount 4 and one chart not owned, the share is 0.25, the
    // added part is 0.25 * 400 = 100 and the price is 200.
    const float share = static_cast<float>(notOwned) / static_cast<float>(album.MapCount);
    const float added = share * static_cast<float>(album.MaxPrice - album.MinPrice);
    return album.MinPrice + engine::MathUtil::TruncateToInt32(added);
}

bool ReziAlbumHelper::IsDiscountAlbum(const Models::Album& album) { return album.MinPrice != album.MaxPrice; }

int32_t ReziAlbumHelper::GetDiscountPercentageString(const Models::Album& album) {
    if (album.MaxPrice == 0) return 0;
    return (GetReadyPrice(album) - album.MinPrice) * 100 / album.MaxPrice;
}

bool ReziAlbumHelper::IsAlbumMapNotOwn(const Models::Album& album) {
    if (album.MinPrice == album.MaxPrice) return false;
    const auto user = Global::User();
    for (size_t i = 0; i < album.MapIDList.size(); ++i) {
        // Hidden charts are skipped here although GetReadyPrice counts them, so this can be false
        // while the price is still above MinPrice.
        if (IsMapHidden(album, static_cast<int32_t>(i))) continue;
        if (!user || !AlbumChartOwned(*user, album, album.MapIDList[i])) return true;
    }
    return false;
}

std::vector<Models::Track> ReziAlbumHelper::GetTrackListFromAlbum(const Models::Album& album) {
    std::vector<Models::Track> tracks;
    const auto user = Global::User();
    if (!user) return tracks;
    for (const int32_t mapID : album.MapIDList) {
        const Models::Map* map = FirstOf(user->Maps, [&](const Models::Map& m) { return m.MapID() == mapID; });
        const Models::Track* track =
            map == nullptr ? nullptr : FirstOf(user->Tracks, [&](const Models::Track& t) { return t.TrackID == map->TrackID(); });
        if (track == nullptr) {
            Log::Error("album {0}: chart {1} or its track is not in the catalogue", album.AlbumID, mapID);
            // Leaving the chart out makes the result shorter than MapIDList, so a position in one
            // list need not match the same position in the other.
            continue;
        }
        tracks.push_back(*track);
    }
    return tracks;
}

Models::AlbumCategoryType ReziAlbumHelper::GetAlbumCategoryTypeFromAlbumType(Models::AlbumType albumType) {
    using Models::AlbumCategoryType;
    // Both membership tiers share one category, and a type not named here falls back to NORMAL.
    switch (albumType) {
        case Models::AlbumType::CHALLENGE: return AlbumCategoryType::CHALLENGE;
        case Models::AlbumType::EVENT: return AlbumCategoryType::EVENT;
        case Models::AlbumType::COLLABORATION: return AlbumCategoryType::COLLABORATION;
        case Models::AlbumType::SPECIAL: return AlbumCategoryType::SPECIAL;
        case Models::AlbumType::MEMBERSHIP_BASIC:
        case Models::AlbumType::MEMBERSHIP_VOVIRE: return AlbumCategoryType::MEMBERSHIP;
        default: return AlbumCategoryType::NORMAL;
    }
}

bool ReziAlbumHelper::IsExtra(int32_t mode) { return mode >= ExtraModeMin && mode <= ExtraModeMax; }

bool ReziAlbumHelper::IsAquaLevelDetailOpen() {
    const auto user = Global::User();
    // The list may be absent as well as empty, so both are tested before the detail counts as
    // open.
    return user && user->AquaLevelReachCounts && !user->AquaLevelReachCounts->empty();
}

std::vector<Models::AlbumPlayConstraint> ReziAlbumHelper::GetAlbumPlayConstraintList(const Models::Album& album) {
    const auto user = Global::User();
    return user ? AlbumRecordsOf(user->AlbumPlayConstraints, album.AlbumID) : std::vector<Models::AlbumPlayConstraint>();
}

Models::AlbumPlayConstraintType ReziAlbumHelper::GetAlbumPlayConstraintTypeToKey(std::string_view key) {
    // A failed lookup leaves the variable untouched, so this starting value is what the caller
    // gets for an unknown key.
    AlbumPlayConstraintType type = AlbumPlayConstraintType::MISS_PENALTY;
    if (!AlbumConstraintTypeOf(key, type)) Log::Error("unknown album play constraint: {0}", key);
    return type;
}

std::string ReziAlbumHelper::GetAlbumPlayConstraintDescriptionString(const Models::AlbumPlayConstraint& constraint) {
    AlbumPlayConstraintType type{};
    if (!AlbumConstraintTypeOf(constraint.ConditionKey, type)) return std::string();
    const std::string key = engine::Format("rezi_album.play.constraint.description.{0}", constraint.ConditionKey);
    switch (type) {
        case AlbumPlayConstraintType::UNRECOVERY:
        case AlbumPlayConstraintType::SIGHT_DISRUPTION: return L::Get(key);
        case AlbumPlayConstraintType::RATE_OVER:
            // The value is stored in ten-thousandths: 985000 is shown as 98.50.
            return L::Get(key, engine::Format("{0:f2}", AlbumConstraintScaled(constraint.ConditionValue1, 0.0001f)));
        case AlbumPlayConstraintType::SPEED_FIXED:
            // The value is stored in thousandths: 4500 is shown as 4.5.
            return L::Get(key, engine::Format("{0:f1}", AlbumConstraintScaled(constraint.ConditionValue1, 0.001f)));
        case AlbumPlayConstraintType::DOT_DAMAGE:
            // The first value is in thousandths and cut to a whole number, so 2500 is shown as 2.
            // The second is passed as it is.
            return L::Get(key,
                          std::to_string(engine::MathUtil::TruncateToInt32(AlbumConstraintScaled(constraint.ConditionValue1, 0.001f))),
                          constraint.ConditionValue2);
        default: return L::Get(key, constraint.ConditionValue1);
    }
}

std::string ReziAlbumHelper::GetPlayConstraintValueString(const Models::AlbumPlayConstraint& constraint) {
    AlbumPlayConstraintType type{};
    if (!AlbumConstraintTypeOf(constraint.ConditionKey, type)) return std::string();
    switch (type) {
        case AlbumPlayConstraintType::UNRECOVERY:
        case AlbumPlayConstraintType::SIGHT_DISRUPTION: return std::string();
        case AlbumPlayConstraintType::RATE_OVER:
            // The short form drops the decimals that the description keeps, so 990000 gives 99
            // here and 99.00 there.
            return engine::Format("{0:F0}", AlbumConstraintScaled(constraint.ConditionValue1, 0.0001f));
        case AlbumPlayConstraintType::SPEED_FIXED:
            return engine::Format("{0:F1}", AlbumConstraintScaled(constraint.ConditionValue1, 0.001f));
        // The row shows only the second value of this constraint; the description shows both.
        case AlbumPlayConstraintType::DOT_DAMAGE: return std::to_string(constraint.ConditionValue2);
        default: return std::to_string(constraint.ConditionValue1);
    }
}

bool ReziAlbumHelper::IsAlbumNoteSpeedFixedPlayConstraint(const Models::Album& album) {
    const auto constraints = GetAlbumPlayConstraintList(album);
    return std::any_of(constraints.begin(), constraints.end(),
                       [](const Models::AlbumPlayConstraint& c) { return c.ConditionKey == CONSTRAINT_SPEED_FIXED; });
}

// The value is returned unscaled, in the thousandths that the texts divide down. A result of 0 can
// also come from a constraint holding 0, so ask IsAlbumNoteSpeedFixedPlayConstraint whether there
// is one.
int32_t ReziAlbumHelper::GetAlbumNoteSpeedFixedValue(const Models::Album& album) {
    for (const Models::AlbumPlayConstraint& constraint : GetAlbumPlayConstraintList(album))
        if (constraint.ConditionKey == CONSTRAINT_SPEED_FIXED) return constraint.ConditionValue1;
    return 0;
}

// One sticker serves every value, so the argument is ignored.
std::string ReziAlbumHelper::GetObstructionOfVissionStickerKey(int32_t /*value*/) { return std::string(OBSTRUCTION_0); }

bool ReziAlbumHelper::IsReziAlbumChallengeVersus(int32_t albumID) {
    const auto user = Global::User();
    if (!user) return false;
    const Models::Album* album = FirstOf(user->Albums, [&](const Models::Album& a) { return a.AlbumID == albumID; });
    // The difficulty number has this meaning only together with the CHALLENGE type, so both are
    // tested.
    return album != nullptr && album->AlbumType == Models::AlbumType::CHALLENGE &&
           album->Difficulty == ReziAlbumChallengeVersus;
}

}  // namespace Tonvale::Helper
