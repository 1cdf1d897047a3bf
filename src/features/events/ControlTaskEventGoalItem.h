#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "models/events/TaskEventReward.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace Tonvale::UI {

class CButton;
class ControlItem;

// One goal reward on a task event's gauge: the gauge item's icon, the required points, the reward.
class ControlEventMissionGoalItem : public engine::Component {
public:
    using ClaimAction = std::function<void(const Models::TaskEventReward&)>;
    // How far the box reaches past its anchors on either side.
    static constexpr float RectOffsetInterval = -24.0f;

    engine::Ref<engine::Image> ImageGoalBox;
    engine::Ref<engine::Image> ImageGoalItem;
    engine::Ref<engine::Text> TextGoalCount;
    engine::Ref<engine::Text> TextGoalCountShadow;
    engine::Ref<ControlItem> ControlItemReward;
    engine::Ref<CButton> ButtonSelf;

    std::optional<Models::TaskEventReward> TaskEventRewardSelf;
    ClaimAction ActionSelf;

    // `box` (when given) becomes the box's picture at its own height.
    engine::Task<void> SetupAsync(Models::TaskEventReward reward, std::shared_ptr<engine::Sprite> box, ClaimAction claim);
    // The reward slot in the reward's current state.
    engine::Task<void> RefreshItem();

protected:
    void Awake() override;

private:
    void OnClick();
};

}  // namespace Tonvale::UI
