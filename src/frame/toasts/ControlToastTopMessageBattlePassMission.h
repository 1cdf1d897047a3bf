#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "frame/toasts/ControlToastTopMessageDefault.h"

namespace Tonvale::UI {

class ControlItem;

// The banner of a done battle-pass mission: the mission's title and its pass experience.
class ControlToastTopMessageBattlePassMission : public ControlToastTopMessageDefault {
public:
    static constexpr const char* RewardExpKey = "battlepassexp.global";

    engine::Ref<UI::ControlItem> ControlItem;
    int32_t battlePassMissionID = 0;

    // The default set-up, then the mission loads beside the slide-in.
    void InitToastTopMessage(const Models::ToastTopMessageInfo& info) override;

private:
    // The user's mission of the id: its title and experience reward; an unknown id is logged.
    engine::Task<void> LoadBattlePassMission();
};

}  // namespace Tonvale::UI
