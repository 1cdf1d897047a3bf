/*
 * Adds numbered steps to a clip tutorial: clip events and the next button both lead to SetStep,
 * which a concrete tutorial overrides, and other clip events lift or return screen parts by their
 * index in RectMoveObject. The spotlight is fetched from the popup manager at each use and the
 * action is dropped when there is none.
 */
#include "ui/kit/tutorial/ControlStepTutorial.h"

#include "engine/core/GameObject.h"
#include "engine/reactive/Observable.h"
#include "ui/kit/tutorial/ControlEventPopup.h"
#include "frame/popups/PopupManager.h"
#include "ui/kit/widgets/AnimationController.h"
#include "ui/kit/widgets/CButton.h"

namespace Tonvale::UI {

void ControlStepTutorial::RegisterClipEvents() {
    // Keeps the base's own events registered beside the three added here.
    ControlTutorialAnimation::RegisterClipEvents();
    RegisterAnimationMethod("SetStep", [this](const engine::AnimationEventArgument& argument) { SetStep(argument.intParameter); });
    RegisterAnimationMethod("ObjectMoveEventRoot",
                            [this](const engine::AnimationEventArgument& argument) { ObjectMoveEventRoot(argument.intParameter); });
    RegisterAnimationMethod("ObjectReturnLastParent",
                            [this](const engine::AnimationEventArgument& argument) { ObjectReturnLastParent(argument.intParameter); });
}

void ControlStepTutorial::InitUI() {
    if (ButtonNext) AddSubscription(ButtonNext->OnClickAsObservable().Subscribe([this](const engine::Unit&) { ClickButtonNextStep(); }));
    ControlTutorialAnimation::InitUI();
}

// Not a coroutine itself, so the step and the concrete tutorial's state are reset at the call,
// before the base's version is entered, however late the returned task is awaited.
engine::Task<void> ControlStepTutorial::PlayTutorial(bool fadeIndicator, bool autoClose) {
    CurrentStep = 0;
    InitTutorial();
    return ControlTutorialAnimation::PlayTutorial(fadeIndicator, autoClose);
}

void ControlStepTutorial::ClickButtonNextStep() {
    ++CurrentStep;
    // MaxStep is itself a valid step: with MaxStep 3 and a start at 0, three clicks show steps 1,
    // 2 and 3, and the fourth ends the tutorial.
    if (CurrentStep > MaxStep) {
        TutorialEnd();
        return;
    }
    SetStep(CurrentStep);
}

void ControlStepTutorial::ClickButtonBeforeStep() {
    --CurrentStep;
    SetStep(CurrentStep);
}

engine::GameObject* ControlStepTutorial::MoveObject(int index) const {
    // The null returned here is harmless to both callers, since the spotlight ignores a null
    // object when lifting and when returning.
    if (index < 0 || index >= static_cast<int>(RectMoveObject.size())) return nullptr;
    return RectMoveObject[index].Get();
}

void ControlStepTutorial::ObjectMoveEventRoot(int index) {
    if (ControlEventPopup* spotlight = PopupManager::GetEventPopup()) spotlight->MoveObjectFromRoot(MoveObject(index));
}

void ControlStepTutorial::ObjectReturnLastParent(int index) {
    if (ControlEventPopup* spotlight = PopupManager::GetEventPopup()) spotlight->ReturnObject(MoveObject(index));
}

void ControlStepTutorial::LiftSelfIntoTouchRoot() {
    // The negative sibling asks for the place after every other child of the touch root.
    if (ControlEventPopup* spotlight = PopupManager::GetEventPopup()) spotlight->MoveObjectFromTouchRoot(&GetGameObject(), -1);
}

void ControlStepTutorial::JumpToTime(float seconds) {
    if (AnimationTutorial) AnimationTutorial->SetCurrentAnimationTime(seconds);
}

void ControlStepTutorial::JumpToStepTime(int index, std::span<const float> times) {
    // Tested as a signed int before the cast, since a negative index would become a huge size_t.
    // With three times, 0 to 2 jump and 3 leaves the clip where it is.
    if (index < 0 || index >= static_cast<int>(times.size())) return;
    JumpToTime(times[static_cast<size_t>(index)]);
}

engine::Task<void> ControlStepTutorial::SkipTutorial() { return AskSkip(true); }

}  // namespace Tonvale::UI
