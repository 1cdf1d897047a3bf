/*
 * Fills the achievement banner that the default class slides in. InitToastTopMessage stores the
 * key, then starts LoadAchievementReward without waiting for it, so the progress text and the
 * reward slot may fill while the banner is already moving. The load reads achievementKey, which
 * therefore has to be set before it starts.
 */
#include "frame/toasts/ControlToastTopMessageAchievement.h"

#include <memory>

#include "engine/base/Format.h"
#include "frame/scenes/SceneManager.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Global.h"
#include "frame/util/Log.h"
#include "models/missions/Achievement.h"
#include "models/notices/ToastTopMessageInfo.h"
#include "net/User.h"
#include "ui/kit/items/ControlItem.h"
#include "ui/kit/text/CRichText.h"

namespace Tonvale::UI {

void ControlToastTopMessageAchievement::InitToastTopMessage(const Models::ToastTopMessageInfo& info) {
    ControlToastTopMessageDefault::InitToastTopMessage(info);
    const auto* achievement = dynamic_cast<const Models::ToastTopMessageAchievementInfo*>(&info);
    // Info of another type leaves an empty key instead of the one from the previous banner, since
    // the view is reused.
    achievementKey = achievement ? achievement->AchievementKey : std::string();
    VodiVoza::LoomTaskExtension::Run(LoadAchievementReward(), VodiVoza::LoomTaskLevel::LEVEL_0);
}

engine::Task<void> ControlToastTopMessageAchievement::ShowToastTopMessage() {
    VodiVoza::UI::SceneManager::PlaySfx("sfx/sfx_reward_misc", 1.0f, 0.0f);
    co_await ShowToastTopMessageAnimation();
}

engine::Task<void> ControlToastTopMessageAchievement::LoadAchievementReward() {
    const std::shared_ptr<User> user = Global::User();
    const std::string& key = achievementKey;
    const Models::Achievement* achievement =
        user ? FirstOf(user->Achievements, [&key](const Models::Achievement& candidate) { return candidate.AchievementKey == key; })
             : nullptr;
    // A missing user and an unknown key both end here, before the progress text or the slot is
    // touched.
    if (!achievement) {
        Log::Error("해당 업적이 없습니다 {0}", key);
        co_return;
    }
    if (TextProgress)
        TextProgress->SetText(engine::Format("{0} ({1}/{2})", achievement->Condition(), achievement->Current, achievement->Goal));
    // An achievement without rewards skips the slot, because front() must not be called on an
    // empty list.
    if (ItemReward && !achievement->RewardItems.empty())
        co_await ItemReward->SetupAsync(achievement->RewardItems.front(), Models::RewardState::PROCEEDING, nullptr);
}

}  // namespace Tonvale::UI
