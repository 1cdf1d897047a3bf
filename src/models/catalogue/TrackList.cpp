/*
 * Gathers what the current user sees of one track: its unlock, and the release, difficulty, lock
 * and best records of its charts. Refresh rebuilds it all from the user's collections, so it must
 * run again after those change. Release flags and difficulties have one entry per mode, while
 * locks and records have one per chart found; ChartIndex converts a mode to the second kind of
 * index.
 */
#include "models/catalogue/TrackList.h"

#include <utility>

#include "engine/core/Logger.h"
#include "models/account/RecordQueries.h"
#include "models/catalogue/Map.h"
#include "models/items/Item.h"
#include "net/User.h"

namespace Tonvale::Models {

namespace {

// One more than the highest DifficultyMode value, COSMOS (7).
constexpr int32_t ModeCount = 8;

// Returns a copy, or the placeholder with category NONE when no record matches.
ChallengeRecord BestRecord(const Collection<ChallengeRecord>& records, int64_t trackID, int32_t mode) {
    const ChallengeRecord* best =
        FirstOf(records, [&](const ChallengeRecord& r) { return r.TrackID == trackID && r.Mode == mode; });
    return best ? *best : ChallengeRecord();
}

}  // namespace

TrackList::TrackList(Models::Track track) : track(std::move(track)) { Refresh(); }

void TrackList::Refresh() {
    const std::shared_ptr<User> user = RecordQueries::CurrentUser();
    TrackUnLocked = RecordQueries::GetTrackUnlock(track.TrackID);
    if (user && user->Permission == 1) TrackUnLocked = true;
    Records.clear();
    LunaticRecords.clear();
    Difficulties.clear();
    IsMapUnlocked.clear();
    IsReleased.clear();
    chartIndexByMode.assign(static_cast<std::size_t>(ModeCount), -1);
    for (int32_t mode = 0; mode < ModeCount; ++mode) {
        const Map* map =
            user ? FirstOf(user->Maps, [&](const Map& m) { return m.TrackID() == track.TrackID && m.Mode() == mode; }) : nullptr;
        // A non-null map implies a non-null user, so user->Items is never reached without one.
        const Item* item = map ? FirstOf(user->Items, [&](const Item& i) { return i.Key == map->MapItemKey(); }) : nullptr;
        if (item == nullptr) {
            IsReleased.push_back(false);
            Difficulties.push_back(-1);
            continue;
        }
        if (item->IsHidden && !RecordQueries::GetItemUnlocked(item->ItemID)) {
            engine::Logger::Warning("맵 아이탬에 대한 히든 처리가 아직 되어있지 않습니다");
        }
        // Taken before the push below, so it is the position this chart will get. Charts in modes
        // 0, 1 and 5 get 0, 1 and 2; the other modes keep -1.
        chartIndexByMode[static_cast<std::size_t>(mode)] = static_cast<int32_t>(IsMapUnlocked.size());
        IsReleased.push_back(map->IsRelease());
        Difficulties.push_back(map->Difficulty());
        // This object is passed while still being filled: the mode's index, release flag and
        // difficulty are set, its lock entry is not.
        IsMapUnlocked.push_back(RecordQueries::GetMapLockType(*this, mode) == 0);
        Records.push_back(BestRecord(user->BestMapRecords, track.TrackID, mode));
        LunaticRecords.push_back(BestRecord(user->BestLunaticMapRecords, track.TrackID, mode));
    }
}

// Gives -1 for a mode out of range as well as for one without a chart, so test the result before
// indexing.
int32_t TrackList::ChartIndex(int32_t mode) const {
    return mode >= 0 && static_cast<std::size_t>(mode) < chartIndexByMode.size() ? chartIndexByMode[static_cast<std::size_t>(mode)] : -1;
}

}  // namespace Tonvale::Models
