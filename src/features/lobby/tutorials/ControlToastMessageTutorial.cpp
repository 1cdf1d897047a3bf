/*
 * Shows the entries of RectContentList one at a time, each with a slide and a wait for the next
 * button. ShowTutorialCore awaits ShowToastMessageCore until currentStep passes the end of the
 * list, and the subscription made in Awake sets touchNext, which the wait polls. The coroutines
 * are static and hold a Ref instead of using this, because the component can be destroyed while
 * they are suspended, so self is tested again after each co_await.
 */
#include "features/lobby/tutorials/ControlToastMessageTutorial.h"

#include "engine/anim/TweenShortcuts.h"
#include "engine/core/GameObject.h"
#include "engine/reactive/Observable.h"
#include "ui/kit/widgets/CButton.h"

namespace Tonvale::UI {

void ControlToastMessageTutorial::Awake() {
    if (ButtonNext) AddSubscription(ButtonNext->OnClickAsObservable().Subscribe([this](const engine::Unit&) { touchNext = true; }));
}

void ControlToastMessageTutorial::ResetMessage() {
    currentStep = 0;
    touchNext = false;
    if (ButtonNext) ButtonNext->SetInteractable(false);
    for (const engine::Ref<engine::GameObject>& content : RectContentList)
        if (content) content->SetActive(false);
}

engine::Task<void> ControlToastMessageTutorial::ShowTutorial() {
    return ShowTutorialCore(engine::Ref<ControlToastMessageTutorial>(this));
}

engine::Task<void> ControlToastMessageTutorial::ShowTutorialCore(engine::Ref<ControlToastMessageTutorial> self) {
    if (!self) co_return;
    self->ResetMessage();
    self->GetGameObject().SetActive(true);
    while (self && self->currentStep < static_cast<int>(self->RectContentList.size())) {
        auto shown = ShowToastMessageCore(self);
        co_await shown;
    }
    if (self) self->GetGameObject().SetActive(false);
}

engine::Task<void> ControlToastMessageTutorial::ShowToastMessage() {
    return ShowToastMessageCore(engine::Ref<ControlToastMessageTutorial>(this));
}

engine::Task<void> ControlToastMessageTutorial::ShowToastMessageCore(engine::Ref<ControlToastMessageTutorial> self) {
    if (!self) co_return;
    const int step = self->currentStep;
    // Step 0 has no message before it to hide. At step 1, entry 0 goes off and entry 1 comes on.
    if (step > 0 && self->RectContentList[step - 1]) self->RectContentList[step - 1]->SetActive(false);
    if (step < static_cast<int>(self->RectContentList.size()) && self->RectContentList[step])
        self->RectContentList[step]->SetActive(true);
    if (engine::GameObject* panel = self->RectToastMessage.Get()) {
        panel->GetTransform().SetLocalPosition({0.0f, StartHeight, 0.0f});
        engine::Tween move = engine::tweens::LocalMoveY(panel->GetTransform(), 0.0f, MoveDuration);
        auto moved = move.WaitForCompletion();
        co_await moved;
    }
    if (!self) co_return;
    if (self->ButtonNext) self->ButtonNext->SetInteractable(true);
    // Also ends when the component is gone, since nothing could set touchNext after that.
    engine::WaitUntil pressed([self] { return !self || self->touchNext; });
    co_await pressed;
    if (!self) co_return;
    // Clearing the flag makes one press pass one message, and the increment is what moves the loop
    // in ShowTutorialCore forward.
    self->touchNext = false;
    ++self->currentStep;
}

}  // namespace Tonvale::UI
