/*
 * Looks one key up in the signed-in player's achievement list and tells whether it is completed;
 * the list is read anew at each call.
 */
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
        Log::Error("achievement {0}: nobody is signed in", key);
        return false;
    }
    const Models::Achievement* found =
        FirstOf(user->Achievements, [key](const Models::Achievement& achievement) { return achievement.AchievementKey == key; });
    if (found == nullptr) {
        Log::Error("achievement {0}: the player has no achievement of that key", key);
        return false;
    }
    // Only COMPLETED counts: an achievement found in another state, such as REWARD, gives false
    // without an error line.
    return found->State == Models::RewardState::COMPLETED;
}

}  // namespace Tonvale::Helper
