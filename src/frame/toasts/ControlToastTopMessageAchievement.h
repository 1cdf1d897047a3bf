#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "frame/toasts/ControlToastTopMessageDefault.h"

namespace Tonvale::UI {

class ControlItem;

// The banner of a reached achievement: its name, its progress and its first reward, with its own sound.
class ControlToastTopMessageAchievement : public ControlToastTopMessageDefault {
public:
    engine::Ref<UI::ControlItem> ItemReward;
    // "{condition} ({current}/{goal})".
    engine::Ref<CRichText> TextProgress;
    std::string achievementKey;

    // The default set-up, then the reward loads beside the slide-in.
    void InitToastTopMessage(const Models::ToastTopMessageInfo& info) override;
    // "sfx/sfx_reward_misc", then the slide-in.
    engine::Task<void> ShowToastTopMessage() override;

private:
    // The user's achievement of the key: its progress text and first reward; an unknown key is logged.
    engine::Task<void> LoadAchievementReward();
};

}  // namespace Tonvale::UI
