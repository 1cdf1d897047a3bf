/*
 * Works out the user's performer level from an item holding and answers questions about hurdles
 * and rewards from the user's own tables. Nothing is cached: each query reads Global::User()
 * again, then filters and scans the tables. Released levels come in two orders, by threshold where
 * experience is turned into a level and by level number where the reached ones are picked. The
 * pointers handed out go into the user's tables, while the scroll rows hold copies.
 */
#include "features/missions/PerformerLevelHelper.h"

#include <algorithm>

#include "frame/util/Global.h"
#include "frame/util/Util.h"
#include "models/items/Item.h"
#include "models/missions/MissionCategory.h"
#include "models/missions/PerformerHurdleMission.h"
#include "models/missions/PerformerLevel.h"
#include "models/missions/UserPerformerHurdleMission.h"
#include "models/missions/UserPerformerLevelReward.h"
#include "net/User.h"

namespace Tonvale {

namespace {

using Models::PerformerHurdleMissionState;

// Queries about holdings and rewards start here, so a guest gets the same answer as no user. Table
// lookups such as ReleasedLevel use Global::User() directly and serve guests too.
std::shared_ptr<User> PlayingUser() {
    auto user = Global::User();
    if (!user || user->IsGuest) return nullptr;
    return user;
}

// The result is borrowed from `user`, so the caller has to keep the user alive while using it; the
// same goes for the two record lookups below.
const Models::PerformerHurdleMission* HurdleMissionOf(const User& user, int32_t missionID) {
    return FirstOf(user.PerformerHurdleMissions, [&](const Models::PerformerHurdleMission& m) { return m.ID == missionID; });
}

const Models::UserPerformerHurdleMission* HurdleRecordOf(const User& user, int32_t missionID) {
    return FirstOf(user.UserPerformerHurdleMissions,
                   [&](const Models::UserPerformerHurdleMission& r) { return r.PerformerHurdleMissionID == missionID; });
}

const Models::UserPerformerLevelReward* RewardRecordOf(const User& user, int32_t performerLevelID) {
    return FirstOf(user.UserPerformerLevelRewards,
                   [&](const Models::UserPerformerLevelReward& r) { return r.PerformerLevelID == performerLevelID; });
}

// The released levels of `user`, by threshold or by level number.
std::vector<const Models::PerformerLevel*> Released(const User* user, bool byLevel) {
    // Holds pointers into the user's table, not copies. They stay good only while that table is
    // neither replaced nor resized.
    std::vector<const Models::PerformerLevel*> levels;
    if (user == nullptr || !user->PerformerLevels) return levels;
    for (const Models::PerformerLevel& level : *user->PerformerLevels)
        if (level.State == Models::PerformerLevelState::RELEASED) levels.push_back(&level);
    std::stable_sort(levels.begin(), levels.end(), [byLevel](const Models::PerformerLevel* a, const Models::PerformerLevel* b) {
        return byLevel ? a->Level < b->Level : a->RequiredPerformerEXP < b->RequiredPerformerEXP;
    });
    return levels;
}

// The levels reached at `level`, in level order.
std::vector<const Models::PerformerLevel*> Reached(const User& user, int32_t level) {
    // Level order is asked for because the cut below is on the level number, not on the threshold.
    // With `level` 3, rows 1 to 3 stay and row 4 goes; with 0, no row numbered 1 or higher is
    // left.
    std::vector<const Models::PerformerLevel*> levels = Released(&user, true);
    std::erase_if(levels, [level](const Models::PerformerLevel* l) { return l->Level > level; });
    return levels;
}

}  // namespace

PerforemrLevelScrollInfo::PerforemrLevelScrollInfo() : IsStartInfo(true) {}

// Copies the level, and below the mission, so a row stays usable after the user's tables change.
// The price is that it doesn't follow later changes.
PerforemrLevelScrollInfo::PerforemrLevelScrollInfo(const Models::PerformerLevel& level, bool isHurdleMission)
    : IsHurdleMission(isHurdleMission), Level(level.Level), PerformerLevel(std::make_shared<Models::PerformerLevel>(level)) {
    if (!isHurdleMission) return;
    const auto user = Global::User();
    if (const Models::PerformerHurdleMission* mission = user ? HurdleMissionOf(*user, level.PerformerHurdleMissionPkOrZero) : nullptr)
        PerformerHurdleMission = std::make_shared<Models::PerformerHurdleMission>(*mission);
}

PerforemrLevelScrollInfo::~PerforemrLevelScrollInfo() = default;

std::vector<const Models::PerformerLevel*> PerformerLevelHelper::ReleasedLevels() { return Released(Global::User().get(), false); }

// Matches the Level number, not PerformerLevelID. Reward records are keyed by the ID, so the two
// must not be swapped.
const Models::PerformerLevel* PerformerLevelHelper::ReleasedLevel(int32_t level) {
    const auto user = Global::User();
    if (!user) return nullptr;
    return FirstOf(user->PerformerLevels, [level](const Models::PerformerLevel& l) {
        return l.State == Models::PerformerLevelState::RELEASED && l.Level == level;
    });
}

int64_t PerformerLevelHelper::GetUserPerformerEXP() {
    const auto user = PlayingUser();
    return user ? user->GetItemAmount(PerformerExpKey) : 0;
}

int32_t PerformerLevelHelper::GetUserPerformerLevel() {
    const auto exp = static_cast<int32_t>(GetUserPerformerEXP());
    // Zero experience is level 0 without asking the table, even if the first threshold is itself
    // 0.
    return exp == 0 ? 0 : GetLevelFromEXP(exp);
}

int32_t PerformerLevelHelper::GetLevelFromEXP(int32_t exp) {
    std::vector<int64_t> thresholds;
    // ReleasedLevels sorts by threshold, so the list goes into the level search in ascending
    // order.
    for (const Models::PerformerLevel* level : ReleasedLevels()) thresholds.push_back(level->RequiredPerformerEXP);
    // An empty table reaches no level, whatever the experience.
    if (thresholds.empty()) return 0;
    int32_t level = 0, listIndex = 0;
    int64_t lastExp = 0;
    bool isMax = false;
    Util::GetCumulativeLevel(thresholds, exp, level, listIndex, lastExp, isMax);
    return level;
}

// Treats `level` as a position in threshold order, not as the Level field. With five released
// levels, level 3 reads index 2, and level 9 is cut to 5 and reads index 4. The early return keeps
// zero and negative levels out of the unsigned arithmetic, where the final minus one would wrap.
int32_t PerformerLevelHelper::GetLastRequiredExpAmount(int32_t level) {
    if (level <= 0) return 0;
    const std::vector<const Models::PerformerLevel*> levels = ReleasedLevels();
    if (levels.empty()) return 0;
    const auto index = std::min<std::size_t>(static_cast<std::size_t>(level), levels.size()) - 1;
    return levels[index]->RequiredPerformerEXP;
}

// The last level itself isn't over: with 50 released levels, 50 gives false and 51 gives true. The
// cast to a signed type keeps a negative `level` from turning into a huge unsigned number.
bool PerformerLevelHelper::IsMaxLevelOver(int32_t level) { return static_cast<int64_t>(ReleasedLevels().size()) < level; }

bool PerformerLevelHelper::IsCurrentLevelIsHurdle(int32_t level) {
    const Models::PerformerLevel* found = ReleasedLevel(level);
    return found != nullptr && found->IsHurdleMission();
}

const Models::PerformerHurdleMission* PerformerLevelHelper::GetHudleMissionFromLevel(int32_t level) {
    const Models::PerformerLevel* found = ReleasedLevel(level);
    if (found == nullptr || !found->IsHurdleMission()) return nullptr;
    const auto user = Global::User();
    // ReleasedLevel gives null without a user, so a found level means there is one to dereference.
    return HurdleMissionOf(*user, found->PerformerHurdleMissionPkOrZero);
}

PerformerHurdleMissionState PerformerLevelHelper::GetHurdleMissionState(int32_t performerHurdleMissionID) {
    const auto user = Global::User();
    const Models::UserPerformerHurdleMission* record = user ? HurdleRecordOf(*user, performerHurdleMissionID) : nullptr;
    return record ? record->State : PerformerHurdleMissionState::PROCEEDING;
}

// PROCEEDING is also the answer for an unknown level or a missing record, so it doesn't prove that
// the level has a hurdle. IsCurrentLevelIsHurdle tells that.
PerformerHurdleMissionState PerformerLevelHelper::GetHurdleMissionStateFromLevel(int32_t level) {
    const Models::PerformerLevel* found = ReleasedLevel(level);
    return found ? GetHurdleMissionState(found->PerformerHurdleMissionPkOrZero) : PerformerHurdleMissionState::PROCEEDING;
}

// Stricter than GetHurdleMissionState: a hurdle without a record is false here, while that method
// reports PROCEEDING for it.
bool PerformerLevelHelper::IsCurrentHurdleProceeding(int32_t level) {
    const Models::PerformerHurdleMission* mission = GetHudleMissionFromLevel(level);
    if (mission == nullptr) return false;
    const Models::UserPerformerHurdleMission* record = HurdleRecordOf(*Global::User(), mission->ID);
    return record != nullptr && record->State == PerformerHurdleMissionState::PROCEEDING;
}

bool PerformerLevelHelper::IsCurrentHurdleMissionProgress(std::string_view missionKey) {
    if (!PlayingUser()) return false;
    const Models::PerformerHurdleMission* mission = GetHudleMissionFromLevel(GetUserPerformerLevel());
    if (mission == nullptr) return false;
    if (missionKey == "CLEAR_GENERAL_RISK") return mission->MissionCategory == Models::MissionCategory::CLEAR_GENERAL_RISK;
    if (missionKey == "CLEAR_GENERAL_LUNATIC") return mission->MissionCategory == Models::MissionCategory::CLEAR_GENERAL_LUNATIC;
    return false;
}

Models::ReceiveState PerformerLevelHelper::GetPerformerRewardState(int32_t performerLevelID) {
    const auto user = Global::User();
    const Models::UserPerformerLevelReward* record = user ? RewardRecordOf(*user, performerLevelID) : nullptr;
    return record ? record->State : Models::ReceiveState::UNRECEIVED;
}

bool PerformerLevelHelper::IsAnyRewardCanRecieved() {
    const auto user = PlayingUser();
    if (!user) return false;
    for (const Models::PerformerLevel* level : Reached(*user, GetUserPerformerLevel())) {
        // Only the absence of a record makes a level's reward claimable here; the state of an
        // existing record isn't read. The hurdle is looked at once the level has its record.
        if (RewardRecordOf(*user, level->PerformerLevelID) == nullptr) return true;
        if (!level->IsHurdleMission()) continue;
        // A hurdle the table lacks has nothing to claim.
        const Models::PerformerHurdleMission* mission = HurdleMissionOf(*user, level->PerformerHurdleMissionPkOrZero);
        const Models::UserPerformerHurdleMission* record = mission ? HurdleRecordOf(*user, mission->ID) : nullptr;
        if (record != nullptr && record->State == PerformerHurdleMissionState::REWARD) return true;
    }
    return false;
}

// Runs over all released levels, not just the reached ones: a player at level 3 of 10 with three
// rewards taken gets false. An empty table gives true. Hurdle rewards play no part.
bool PerformerLevelHelper::IsAllRewardRecived() {
    const auto user = PlayingUser();
    if (!user) return false;
    for (const Models::PerformerLevel* level : Released(user.get(), true)) {
        const Models::UserPerformerLevelReward* record = RewardRecordOf(*user, level->PerformerLevelID);
        if (record == nullptr || record->State == Models::ReceiveState::UNRECEIVED) return false;
    }
    return true;
}

bool PerformerLevelHelper::IsFreeSongRewardRemaining() {
    const auto user = PlayingUser();
    if (!user) return false;
    for (const Models::PerformerLevel* level : Reached(*user, GetUserPerformerLevel())) {
        // An item key the user's tables can't resolve is passed over like an item that isn't a
        // track.
        const Models::Item* item = user->ItemOfKey(level->RewardItem.Key());
        if (item != nullptr && item->Category == Models::ItemCategoryType::TRACK &&
            GetPerformerRewardState(level->PerformerLevelID) == Models::ReceiveState::UNRECEIVED)
            return true;
    }
    return false;
}

// Three levels with a hurdle on the second give five rows: start, 1, 2, the hurdle of 2, and 3. A
// row's index is therefore not its level number; Level holds that, and a hurdle row repeats the
// number of its level.
std::vector<std::shared_ptr<PerforemrLevelScrollInfo>> PerformerLevelHelper::GetPerformerLevelScrollInfoList() {
    std::vector<std::shared_ptr<PerforemrLevelScrollInfo>> rows;
    rows.push_back(std::make_shared<PerforemrLevelScrollInfo>());
    for (const Models::PerformerLevel* level : ReleasedLevels()) {
        rows.push_back(std::make_shared<PerforemrLevelScrollInfo>(*level, false));
        if (level->IsHurdleMission()) rows.push_back(std::make_shared<PerforemrLevelScrollInfo>(*level, true));
    }
    return rows;
}

}  // namespace Tonvale
