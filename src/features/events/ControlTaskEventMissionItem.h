#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "models/events/TaskEventMission.h"

namespace engine {
class Image;
class Slider;
class Sprite;
class Text;
}  // namespace engine

namespace Tonvale::UI {

class CButton;
class ControlItem;

// One mission of a task event: its text, progress counter and bar, reward slot and shortcut.
class ControlTaskEventMissionItem : public engine::Component {
public:
    using ShortcutAction = std::function<void(const Models::TaskEventMission&)>;
    static constexpr float OpenSeconds = 1.0f;

    engine::Ref<ControlItem> ControlItemReward;
    engine::Ref<CButton> ButtonShortcut;
    engine::Ref<engine::Text> TextDescription;
    engine::Ref<engine::Text> TextCount;
    engine::Ref<engine::Slider> SliderProgress;
    engine::Ref<engine::Image> ImageProgressFill;

    int32_t currentGoal = 0;
    int32_t maxGoal = 0;
    std::optional<Models::TaskEventMission> currentTaskEventMission;
    bool isClear = false;
    ShortcutAction ActionShortcut;

    // `fill` (when given) becomes the bar's fill picture.
    engine::Task<void> SetupAsync(Models::TaskEventMission mission, std::shared_ptr<engine::Sprite> fill, ShortcutAction shortcut);
    // The counter and bar run up from 0 to the progress; a cleared row only shows its counter.
    void OpenAnimation();
    // The mission's shortcut without an end callback.
    void MoveToMission();

protected:
    void Awake() override;

private:
    void SetCount(int32_t shown);
};

}  // namespace Tonvale::UI
