/*
 * Fills one mission row and plays its progress. SetupAsync stores the mission and derives
 * currentGoal, maxGoal and isClear, which OpenAnimation reads later, so it has to run first. The
 * slider drives the counter during the animation: the tween moves its value and the text is worked
 * out from it. Clicks on the shortcut go to the callback held in ActionShortcut, while
 * MoveToMission goes through the helper instead.
 */
#include "features/events/ControlTaskEventMissionItem.h"

#include <cmath>
#include <utility>

#include "engine/anim/Tween.h"
#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "features/events/TaskEventHelper.h"
#include "ui/kit/items/ControlItem.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/UiEventListening.h"

namespace Tonvale::UI {

void ControlTaskEventMissionItem::Awake() {
    if (ButtonShortcut)
        AddSubscription(ListenTo(*ButtonShortcut, ButtonShortcut->onClick, [this] {
            // Mission and callback are looked up at the click, so the one subscription keeps
            // serving after SetupAsync binds another mission.
            if (currentTaskEventMission && ActionShortcut) ActionShortcut(*currentTaskEventMission);
        }));
}

void ControlTaskEventMissionItem::SetCount(int32_t shown) {
    if (TextCount) TextCount->SetText(engine::Format("[{0}/{1}]", shown, maxGoal));
}

engine::Task<void> ControlTaskEventMissionItem::SetupAsync(Models::TaskEventMission mission, std::shared_ptr<engine::Sprite> fill,
                                                           ShortcutAction shortcut) {
    currentTaskEventMission = mission;
    ActionShortcut = std::move(shortcut);
    if (ImageProgressFill && fill) {
        ImageProgressFill->SetSprite(fill);
        ImageProgressFill->color = engine::Color::White();
    }
    currentGoal = Helper::TaskEventHelper::GetCurrentMissionGoal(mission);
    maxGoal = mission.Goal;
    isClear = currentGoal >= maxGoal;
    if (TextDescription) TextDescription->SetText(Helper::TaskEventHelper::GetTaskEventMissionDescription(mission));
    if (SliderProgress) {
        // A tween still running on this slider would overwrite the value set next.
        engine::TweenManager::Kill(*SliderProgress);
        // A goal of 0 would divide by zero, so it shows a full bar; 5 of 20 gives 0.25.
        SliderProgress->SetValue(maxGoal > 0 ? static_cast<float>(currentGoal) / static_cast<float>(maxGoal) : 1.0f);
    }
    SetCount(currentGoal);
    if (ControlItemReward)
        ControlItemReward->StartTask(ControlItemReward->SetupAsync(
            mission.RewardItem, isClear ? Models::RewardState::COMPLETED : Models::RewardState::PROCEEDING, nullptr));
    if (ButtonShortcut) ButtonShortcut->GetGameObject().SetActive(Helper::TaskEventHelper::IsCanMoveToMission(mission) && !isClear);
    co_return;
}

void ControlTaskEventMissionItem::OpenAnimation() {
    if (isClear) {
        SetCount(currentGoal);
        return;
    }
    if (!SliderProgress) {
        SetCount(currentGoal);
        return;
    }
    const float target = maxGoal > 0 ? static_cast<float>(currentGoal) / static_cast<float>(maxGoal) : 0.0f;
    engine::TweenManager::Kill(*SliderProgress);
    SliderProgress->SetValue(0.0f);
    SetCount(0);
    // The tween can outlast the row, so its callbacks hold references and test them before use.
    engine::Ref<ControlTaskEventMissionItem> self = this;
    engine::Ref<engine::Slider> slider = SliderProgress;
    engine::tweens::To<float>([slider] { return slider ? slider->Value() : 0.0f; }, [slider](float v) { if (slider) slider->SetValue(v); },
                              target, OpenSeconds)
        .SetEase(engine::Ease::OutCubic)
        .SetTarget(*SliderProgress)
        .OnUpdate([self] {
            if (!self || !self->SliderProgress) return;
            // Floor shows a step only once it is reached: 0.37 on a goal of 20 is 7.4, shown as 7.
            self->SetCount(static_cast<int32_t>(std::floor(self->SliderProgress->Value() * static_cast<float>(self->maxGoal))));
        })
        .OnComplete([self, target] {
            if (!self) return;
            // Rounding in the ratio could leave the floored count one short, so the exact number
            // is written at the end.
            self->SetCount(self->currentGoal);
            if (self->SliderProgress) self->SliderProgress->SetValue(target);
        });
}

void ControlTaskEventMissionItem::MoveToMission() {
    if (currentTaskEventMission) StartTask(Helper::TaskEventHelper::MoveToMission(*currentTaskEventMission, nullptr));
}

}  // namespace Tonvale::UI
