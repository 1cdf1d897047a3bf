/*
 * Turns one catalogue track into a list row and answers why its charts can or cannot be played by
 * the current account. Refresh fills each slot in order: chart level, then playability, then the
 * best records, which come from an index shared by the rows. The lock queries look at those stored
 * slots first and build a new PlayListRules only for a chart not marked playable. A row must
 * therefore be refreshed after the account changes, or its stored playability lags behind the
 * reasons.
 */
#include "features/songs/PlayListTrack.h"

#include <algorithm>
#include <array>
#include <memory>
#include <unordered_map>
#include <vector>

#include "features/gacha/items/ItemHelper.h"
#include "features/songs/PlayListHelper.h"
#include "features/songs/PlayListRules.h"
#include "frame/util/Log.h"
#include "models/catalogue/ChallengeRecord.h"
#include "models/catalogue/Map.h"
#include "models/catalogue/Pack.h"
#include "models/catalogue/PackCategory.h"
#include "models/catalogue/Track.h"
#include "net/User.h"

namespace Tonvale {

namespace {

// The lock on the chart's own level applies from this mode up, so in an eight-slot row it concerns
// modes 5, 6 and 7.
constexpr int32_t TrackFirstHighMode = 5;

// The first record of each track and mode in list order, made once for each list of records: every row
// asks for its track's records, which a walk of the whole list each time makes quadratic. The list is
// held, so a list made where a freed one was is not taken for it.
class BestRecordIndex {
public:
    explicit BestRecordIndex(const Collection<Models::ChallengeRecord>& records) : source(records) {
        if (!records) return;
        // The record count is an upper bound on the number of tracks, so the map does not rehash
        // while it fills.
        byTrack.reserve(records->size());
        for (const Models::ChallengeRecord& record : *records) {
            auto& modes = byTrack[record.TrackID];
            // Records of modes 5, 7 and 5 in list order keep the first two. The scan stays short
            // because a track holds one entry per mode.
            const bool known = std::any_of(modes.begin(), modes.end(), [&](const auto* kept) { return kept->Mode == record.Mode; });
            if (!known) modes.push_back(&record);
        }
    }

    // The track's first record of each mode that has one; empty for none.
    const std::vector<const Models::ChallengeRecord*>& Of(int64_t trackID) const {
        // A shared empty list lets a miss return a reference that stays valid after the call.
        static const std::vector<const Models::ChallengeRecord*> none;
        const auto found = byTrack.find(trackID);
        return found == byTrack.end() ? none : found->second;
    }

    // The index of the list; the rows ask for the best and the lunatic records in turn, so two are kept.
    static const BestRecordIndex& Of(const Collection<Models::ChallengeRecord>& records) {
        static std::array<std::unique_ptr<BestRecordIndex>, 2> kept;
        static std::size_t older = 0;
        for (const auto& index : kept)
            if (index && index->source == records) return *index;
        auto& made = kept[older];
        made = std::make_unique<BestRecordIndex>(records);
        older = 1 - older;
        return *made;
    }

private:
    Collection<Models::ChallengeRecord> source;
    std::unordered_map<int64_t, std::vector<const Models::ChallengeRecord*>> byTrack;
};

// Of one track's records, the one in `mode`, or an empty one.
Models::ChallengeRecord ModeRecord(const std::vector<const Models::ChallengeRecord*>& records, int32_t mode) {
    for (const Models::ChallengeRecord* record : records)
        if (record->Mode == mode) return *record;
    // An empty record, not none: Refresh stores it for a released chart without a play, which sets
    // that slot apart from one without a chart.
    return Models::ChallengeRecord();
}

}  // namespace

PlayListTrack::PlayListTrack(std::shared_ptr<const Models::Track> track) : Track(std::move(track)) {
    IsAdTrack = false;
    IsAdFianlWeek = false;
    // IsMembershipTrack may be set after this, since Refresh does not read it; only the lock type
    // does.
    Refresh();
}

void PlayListTrack::Refresh() {
    // One rules object serves the whole pass, so the eight slots answer from the same account
    // snapshot and share its remembered answers.
    const PlayListRules rules;
    Records = {};
    LunaticRecords = {};
    // Slots are emptied before any early exit, so a skipped chart ends at level -1 and not
    // playable instead of keeping values from an earlier refresh.
    Difficultys.fill(-1);
    IsCanPlay.fill(false);
    if (!Track) return;
    // The track's records, looked up once for all its charts.
    const auto& best = BestRecordIndex::Of(rules.Account().BestMapRecords).Of(Track->TrackID);
    const auto& lunatic = BestRecordIndex::Of(rules.Account().BestLunaticMapRecords).Of(Track->TrackID);
    const PlayListRules::TrackCharts& charts = rules.ChartsOf(Track->TrackID);
    for (int32_t mode = 0; mode < static_cast<int32_t>(SlotCount); ++mode) {
        const auto slot = static_cast<std::size_t>(mode);
        const Models::Map* map = PlayListRules::ModeChart(charts, mode);
        if (map == nullptr || !map->IsRelease()) continue;
        // A released chart of level 0 leaves its slot empty, so the row later reports it as not
        // released.
        if (map->Difficulty() == 0) {
            Log::Error("the chart has no difficulty : {0}", map->MapID());
            continue;
        }
        // The level goes in before the playability test, because GetIsCanPlay answers false while
        // the slot still holds -1.
        Difficultys[slot] = map->Difficulty();
        IsCanPlay[slot] = GetIsCanPlay(mode, rules, map);
        Records[slot] = ModeRecord(best, mode);
        LunaticRecords[slot] = ModeRecord(lunatic, mode);
    }
}

bool PlayListTrack::GetIsCanPlay(int32_t mode, const PlayListRules& rules, const Models::Map* map) const {
    if (!IsSlot(mode) || Difficultys[static_cast<std::size_t>(mode)] < 0) return false;
    if (rules.IsAdminOrFestival()) return true;
    return rules.CanPlayFromMembership(Track->TrackID, mode, map, map);
}

// The first matching test wins, so moving a step changes the reason shown. Take a basic-pack track
// whose slot is not playable, for a user with basic but no cosmic membership: mode 3 gives NONE,
// while mode 6 with a locked chart gives the mode lock.
PlayListMapLockType PlayListTrack::GetPlayListMapLockTypeFromMode(int32_t mode) const {
    if (!IsSlot(mode) || !Track) return PlayListMapLockType::LOCK_NOT_RELEASE;
    const auto slot = static_cast<std::size_t>(mode);
    if (IsCanPlay[slot]) return PlayListMapLockType::NONE;
    if (Difficultys[slot] < 0) return PlayListMapLockType::LOCK_NOT_RELEASE;
    const PlayListRules rules;
    if (rules.IsAdminOrFestival()) return PlayListMapLockType::NONE;
    const int64_t trackID = Track->TrackID;
    const Models::Map* map = rules.MapOf(trackID, mode);
    const bool high = mode >= TrackFirstHighMode;
    if (!rules.IsGuest()) {
        const Models::Pack* pack = rules.PackOf(Track->PackID);
        if (pack != nullptr && pack->PackCategory == Models::PackCategory::SUBSCRIPTION) {
            const std::string_view key = PlayListRules::PackKey(pack);
            if (key == "pack.basic") {
                if (rules.Vovire()) return PlayListMapLockType::NONE;
                if (!rules.Basic()) return PlayListMapLockType::LOCK_SUBSCRIPTION_BASIC;
                if (!high) return PlayListMapLockType::NONE;
                // An unlocked high chart gets no answer here; the rotation and track tests below
                // still decide.
                if (!rules.MapUnlocked(map)) return PlayListRules::ModeLock(mode);
            } else if (key == "pack.vovire") {
                return rules.Vovire() ? PlayListMapLockType::NONE : PlayListMapLockType::LOCK_SUBSCRIPTION_VOVIRE;
            }
        }
    }
    if (IsMembershipTrack) {
        if (rules.InBasicRotation(trackID)) {
            if (rules.Vovire()) return PlayListMapLockType::NONE;
            if (rules.Basic()) {
                if (!high) return PlayListMapLockType::NONE;
                if (!rules.MapUnlocked(map)) return PlayListRules::ModeLock(mode);
            }
        }
        if (rules.InCosmicRotation(trackID) && rules.Vovire()) return PlayListMapLockType::NONE;
    }
    if (!rules.TrackUnlocked(trackID)) return PlayListMapLockType::LOCK_TRACK;
    const bool mapUnlocked = rules.MapUnlocked(map);
    // This stands before the cosmic test below, so a cosmic membership does not open a locked dark
    // moon chart at this point.
    if (map != nullptr && map->IsDarkMoonChart() && !mapUnlocked) return PlayListMapLockType::LOCK_DARKMOON;
    if (mapUnlocked || !high || rules.Vovire()) return PlayListMapLockType::NONE;
    return PlayListRules::ModeLock(mode);
}

// A false result promises a valid slot and a track, which is why the callers use Track without
// testing it.
bool PlayListTrack::IsOpenSlot(int32_t mode) const {
    return !IsSlot(mode) || IsCanPlay[static_cast<std::size_t>(mode)] || !Track;
}

bool PlayListTrack::IsLockAndRozezuz(int32_t mode) const {
    if (IsOpenSlot(mode)) return false;
    const PlayListRules rules;
    return !rules.PackUnlocked(Track->PackID) && ItemHelper::IsTrackNeedRozezuz(*Track);
}

bool PlayListTrack::IsLockAndZove(int32_t mode) const {
    if (IsOpenSlot(mode)) return false;
    const PlayListRules rules;
    const Models::Pack* pack = rules.PackOf(Track->PackID);
    return !rules.PackUnlocked(Track->PackID) && pack != nullptr && pack->PackCategory == Models::PackCategory::ZOVE;
}

bool PlayListTrack::IsLockAndPurchase(int32_t mode) const {
    if (IsOpenSlot(mode)) return false;
    if (IsLockAndRozezuz(mode) || IsLockAndZove(mode)) return false;
    const PlayListRules rules;
    if (rules.PackUnlocked(Track->PackID)) return false;
    // A membership that already opens the track's rotation leaves nothing to buy. Basic membership
    // does not help a track that is only in the cosmic rotation.
    if (rules.InBasicRotation(Track->TrackID) && rules.Basic()) return false;
    if (rules.InCosmicRotation(Track->TrackID) && rules.Vovire()) return false;
    return ItemHelper::IsTrackNeedPurchase(*Track);
}

bool PlayListTrack::IsLockAndBattlePass(int32_t mode) const {
    if (IsOpenSlot(mode)) return false;
    const PlayListRules rules;
    // This asks for the track's own unlock, where the purchase reasons ask for the pack's.
    return !rules.TrackUnlocked(Track->TrackID) && ItemHelper::IsTrackNeedBattlePass(*Track);
}

bool PlayListTrack::IsLockAndPerformerLevel(int32_t mode) const {
    if (IsOpenSlot(mode)) return false;
    const PlayListRules rules;
    return !rules.TrackUnlocked(Track->TrackID) && ItemHelper::IsTrackNeedPerformerLevel(*Track);
}

bool PlayListTrack::IsLockAndSingleTrack(int32_t mode) const {
    if (IsOpenSlot(mode)) return false;
    const PlayListRules rules;
    const Models::Pack* pack = rules.PackOf(Track->PackID);
    return !rules.TrackUnlocked(Track->TrackID) && pack != nullptr && pack->PackCategory == Models::PackCategory::SINGLE;
}

bool PlayListTrack::IsLockAndDarkMoon(int32_t mode) const {
    if (IsOpenSlot(mode)) return false;
    const PlayListRules rules;
    const Models::Map* map = rules.MapOf(Track->TrackID, mode);
    return map != nullptr && ItemHelper::IsTrackNeedDarkMoon(*map);
}

bool PlayListTrack::IsLockAndCanUnlockMembershipBasic(int32_t mode) const {
    if (IsOpenSlot(mode)) return false;
    const PlayListRules rules;
    const Models::Map* map = rules.MapOf(Track->TrackID, mode);
    // A missing chart passes this line, because MapUnlocked is false without one; the rotation or
    // the pack then decides.
    if ((map != nullptr && map->IsDarkMoonChart()) || rules.MapUnlocked(map) || rules.Basic()) return false;
    return rules.InBasicRotation(Track->TrackID) || PlayListRules::PackKey(rules.PackOf(Track->PackID)) == "pack.basic";
}

bool PlayListTrack::IsLockAndCanUnlockMembershipVovire(int32_t mode) const {
    if (IsOpenSlot(mode)) return false;
    const PlayListRules rules;
    const Models::Map* map = rules.MapOf(Track->TrackID, mode);
    if ((map != nullptr && map->IsDarkMoonChart()) || rules.MapUnlocked(map) || rules.Vovire()) return false;
    const std::string_view key = PlayListRules::PackKey(rules.PackOf(Track->PackID));
    // Cosmic membership reaches further than basic: both rotations, both subscription packs, and
    // the level lock of a high chart.
    return rules.InBasicRotation(Track->TrackID) || rules.InCosmicRotation(Track->TrackID) || key == "pack.basic" ||
           key == "pack.vovire" || IsLockLevel(mode);
}

bool PlayListTrack::IsLockLevel(int32_t mode) const {
    if (IsOpenSlot(mode)) return false;
    if (IsLockAndPurchase(mode) || IsLockAndRozezuz(mode) || IsLockAndZove(mode)) return false;
    const PlayListRules rules;
    const int64_t trackID = Track->TrackID;
    const Models::Map* map = rules.MapOf(trackID, mode);
    const bool mapUnlocked = rules.MapUnlocked(map);
    if (map != nullptr && map->IsDarkMoonChart() && !mapUnlocked) return false;
    // A track that is not unlocked passes only when the memberships it depends on are all active.
    // A basic-pack track outside the rotations passes with basic active; a track in both rotations
    // still fails for a user without cosmic.
    if (!rules.TrackUnlocked(trackID)) {
        const std::string_view key = PlayListRules::PackKey(rules.PackOf(Track->PackID));
        const bool basicRotation = rules.InBasicRotation(trackID);
        const bool cosmicRotation = rules.InCosmicRotation(trackID);
        if (key == "pack.basic" && !rules.Basic()) return false;
        if (key == "pack.vovire" && !rules.Vovire()) return false;
        if (basicRotation && !rules.Basic()) return false;
        if (cosmicRotation && !rules.Vovire()) return false;
        if (key != "pack.basic" && key != "pack.vovire" && !basicRotation && !cosmicRotation) return false;
    }
    return mode >= TrackFirstHighMode && !mapUnlocked && !rules.Vovire();
}

}  // namespace Tonvale
