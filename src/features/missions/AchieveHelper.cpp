#include "features/missions/AchieveHelper.h"

#include "frame/util/Global.h"
#include "frame/util/Log.h"
#include "models/items/RewardState.h"
#include "models/missions/Achievement.h"
#include "net/User.h"

namespace Tonvale::Helper {

bool AchieveHelper::IsAchieveUnlock(std::string_view key) {
    const auto user = Global::User();
    if (!user || user->IsGuest) {
        Log::Error("a guest has no achievements");
        return false;
    }
    if (!user->Achievements) return false;
    for (const Models::Achievement& achievement : *user->Achievements)
        if (achievement.AchievementKey == key) return achievement.State == Models::RewardState::COMPLETED;
    return false;
}

}  // namespace Tonvale::Helper
