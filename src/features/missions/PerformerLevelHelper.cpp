#include "features/missions/PerformerLevelHelper.h"

#include "frame/util/Global.h"
#include "models/account/UserProfile.h"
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

}  // namespace Tonvale
