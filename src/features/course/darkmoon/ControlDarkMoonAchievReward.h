#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"

namespace engine {
class GameObject;
}

namespace Tonvale::UI {

class CButton;
class CImage;
class ControlGameLoadingProgressItem;
class ControlItem;

// The strip of the three achievement rewards of a finger mode's dark moon: one reward slot, step mark
// and receive button a step, and a bar that steps 2 and 3 fill by half each.
class ControlDarkMoonAchievReward : public engine::Component {
public:
    void Setup(bool isThumb);
    void RefreshUI();
    // Only a reached step that is not received yet is received.
    void OnClickReciveAchievReward(int32_t index);
    engine::Task<void> ReceiveAchievRewardAsync(int32_t index);

    engine::Ref<engine::GameObject> RectMainRoot;
    engine::Ref<CImage> ImageProgress;
    std::vector<engine::Ref<ControlItem>> ControlItemList;
    std::vector<engine::Ref<ControlGameLoadingProgressItem>> ControlGameLoadingProgressItemList;
    engine::Ref<CButton> ButtonReciveFirstReward;
    engine::Ref<CButton> ButtonReciveSeconRewardd;
    engine::Ref<CButton> ButtonReciveThirdReward;

    bool isThumb = true;

protected:
    void Awake() override;
};

}  // namespace Tonvale::UI
