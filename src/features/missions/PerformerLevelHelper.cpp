#include "features/missions/PerformerLevelHelper.h"

#include "frame/util/Global.h"
#include "models/account/UserProfile.h"
#include "models/items/Item.h"
#include "models/missions/MissionCategory.h"
#include "models/missions/PerformerHurdleMission.h"
#include "models/missions/PerformerLevel.h"
#include "models/missions/UserPerformerLevelReward.h"
#include "net/User.h"

namespace Tonvale {

int32_t PerformerLevelHelper::GetUserPerformerLevel() {
    const auto user = Global::User();
    if (!user || !user->Profile()) return 0;
    const auto exp = static_cast<int32_t>(user->Profile()->PerformerEXP);
    if (exp == 0 || !user->PerformerLevels) return 0;
    int32_t level = 0;
    for (const Models::PerformerLevel& rung : *user->PerformerLevels)
        if (rung.State == Models::PerformerLevelState::RELEASED && rung.RequiredPerformerEXP <= exp && rung.Level > level)
            level = rung.Level;
    return level;
}

bool PerformerLevelHelper::IsAnyRewardCanRecieved() {
    const auto user = Global::User();
    if (!user || user->IsGuest) return false;
    const int32_t level = GetUserPerformerLevel();
    return FirstOf(user->PerformerLevels, [&](const Models::PerformerLevel& rung) {
               if (rung.State != Models::PerformerLevelState::RELEASED || rung.Level > level) return false;
               return FirstOf(user->UserPerformerLevelRewards, [&](const Models::UserPerformerLevelReward& reward) {
                          return reward.PerformerLevelID == rung.PerformerLevelID;
                      }) == nullptr;
           }) != nullptr;
}

bool PerformerLevelHelper::IsCurrentHurdleMissionProgress(std::string_view missionKey) {
    const auto user = Global::User();
    if (!user || user->IsGuest) return false;
    const int32_t level = GetUserPerformerLevel();
    const Models::PerformerLevel* rung = FirstOf(user->PerformerLevels, [&](const Models::PerformerLevel& candidate) {
        return candidate.State == Models::PerformerLevelState::RELEASED && candidate.Level == level;
    });
    if (rung == nullptr || !rung->IsHurdleMission()) return false;
    const Models::PerformerHurdleMission* mission = FirstOf(user->PerformerHurdleMissions, [&](const Models::PerformerHurdleMission& m) {
        return m.ID == rung->PerformerHurdleMissionPkOrZero;
    });
    if (mission == nullptr) return false;
    if (missionKey == "CLEAR_GENERAL_LUNATIC") return mission->MissionCategory == Models::MissionCategory::CLEAR_GENERAL_LUNATIC;
    if (missionKey == "CLEAR_GENERAL_RISK") return mission->MissionCategory == Models::MissionCategory::CLEAR_GENERAL_RISK;
    return false;
}

namespace {

Models::ReceiveState PerformerRewardStateOf(const User& user, int32_t performerLevelID) {
    const Models::UserPerformerLevelReward* reward = FirstOf(user.UserPerformerLevelRewards, [&](const Models::UserPerformerLevelReward& r) {
        return r.PerformerLevelID == performerLevelID;
    });
    return reward ? reward->State : Models::ReceiveState::UNRECEIVED;
}

}  // namespace

bool PerformerLevelHelper::IsAllRewardRecived() {
    const auto user = Global::User();
    if (!user || user->IsGuest) return false;
    return FirstOf(user->PerformerLevels, [&](const Models::PerformerLevel& rung) {
               return rung.State == Models::PerformerLevelState::RELEASED &&
                      PerformerRewardStateOf(*user, rung.PerformerLevelID) == Models::ReceiveState::UNRECEIVED;
           }) == nullptr;
}

bool PerformerLevelHelper::IsFreeSongRewardRemaining() {
    const auto user = Global::User();
    if (!user || user->IsGuest) return false;
    const int32_t level = GetUserPerformerLevel();
    return FirstOf(user->PerformerLevels, [&](const Models::PerformerLevel& rung) {
               if (rung.State != Models::PerformerLevelState::RELEASED || rung.Level > level) return false;
               const Models::Item* item = user->ItemOfKey(rung.RewardItem.Key());
               return item != nullptr && item->Category == Models::ItemCategoryType::TRACK &&
                      PerformerRewardStateOf(*user, rung.PerformerLevelID) == Models::ReceiveState::UNRECEIVED;
           }) != nullptr;
}

}  // namespace Tonvale
