/*
 * Drives the walk-through clip and halts it at animation events until the scene reports the
 * player's action. An event calls RectFrontMoveUI, which moves a button under RectFront and starts
 * WaitNext; that holds the clip at speed 0 until ClickNext is set. ResetButton then undoes the
 * move from the parent and index saved at the lift.
 */
#include "features/lab/ControlRozezuzTutorial.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "frame/localisation/L.h"
#include "frame/popups/PopupManager.h"
#include "frame/popups/PopupYesNo.h"
#include "ui/kit/widgets/CButton.h"

namespace Tonvale::UI {

void ControlRozezuzTutorial::Awake() {
    ControlHomeTutorial::Awake();
    RegisterAnimationMethod("RectFrontMoveUI", [this](const engine::AnimationEventArgument& argument) {
        RectFrontMoveUI(static_cast<RozezuzRect>(argument.intParameter));
    });
}

bool ControlRozezuzTutorial::IsShowing() const { return GetGameObject().ActiveSelf(); }

void ControlRozezuzTutorial::Show() {
    GetGameObject().SetActive(true);
    isLast = false;
    if (!Animator) return;
    // A wait cut off by OnDisable leaves the speed at 0, so it is set back before playing.
    Animator->SetFloat(SpeedParameter, 1.0f);
    Animator->Play(clipName, 0.0f);
}

void ControlRozezuzTutorial::SetupIndicator(VodiVoza::UI::IndicatorFlags flags) {
    ControlHomeTutorial::SetupIndicator(flags);
    ClickNext = false;
}

void ControlRozezuzTutorial::Pause() {
    if (ButtonSkip) ButtonSkip->GetGameObject().SetActive(true);
    ControlHomeTutorial::Pause();
}

void ControlRozezuzTutorial::SetButtonsShown(bool next, bool skip) {
    if (ButtonNext) ButtonNext->GetGameObject().SetActive(next);
    if (ButtonSkip) ButtonSkip->GetGameObject().SetActive(skip);
}

void ControlRozezuzTutorial::RectFrontMoveUI(RozezuzRect rect) {
    if (rect == RozezuzRect::BUTTONSTART)
        RectLastButton = RectStart;
    else if (rect == RozezuzRect::NOTCOMPLETE)
        RectLastButton = RectNotComplete;
    if (!RectLastButton || !RectFront) return;
    // Index and parent must be read before SetParent changes them; ResetButton needs both.
    LastTransformIndex = RectLastButton->SiblingIndex();
    TransformLastParent = RectLastButton->Parent();
    RectLastButton->SetParent(RectFront.Get());
    StartTask(WaitNext());
}

// Hosted on this component, so it ends with it.
engine::Task<void> ControlRozezuzTutorial::WaitNext() {
    SetButtonsShown(false, false);
    if (Animator) Animator->SetFloat(SpeedParameter, 0.0f);
    while (!ClickNext) co_await engine::NextFrame();
    if (Animator) Animator->SetFloat(SpeedParameter, 1.0f);
    if (ButtonNext) ButtonNext->GetGameObject().SetActive(true);
    ResetButton();
    // Cleared so that the next lift waits for a new action.
    ClickNext = false;
}

void ControlRozezuzTutorial::ResetButton() {
    if (!RectLastButton || !TransformLastParent) return;
    // The scene, WaitNext and OnDisable may each call this for one lift; once the button is home,
    // later calls do nothing.
    if (RectLastButton->Parent() != TransformLastParent.Get()) {
        RectLastButton->SetParent(TransformLastParent.Get());
        RectLastButton->SetSiblingIndex(LastTransformIndex);
    }
}

engine::Task<void> ControlRozezuzTutorial::Skip() {
    const auto clip = Animator ? Animator->CurrentClip() : nullptr;
    // Length times normalized time gives seconds: a clip of 8.8 s at 0.25 is at 2.2 s, below 4.4,
    // so the player is asked here; a yes then plays from 4.4 / 8.8 = 0.5.
    if (!clip || clip->length * Animator->CurrentNormalizedTime() >= SkipTime) return ControlHomeTutorial::Skip();
    // The Ref is a parameter, not a capture, because parameters are copied into the coroutine and
    // outlive this temporary lambda.
    return [](engine::Ref<ControlRozezuzTutorial> self) -> engine::Task<void> {
        auto question = PopupManager::ShowPopupAsync<PopupYesNo>(PopupYesNoArgs(L::Get("popup.skip")), true,
                                                                 VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
        co_await question;
        if (!self || !self->Animator || !question.Popup() || !question.Popup()->Result) co_return;
        const auto current = self->Animator->CurrentClip();
        if (!current || current->length <= 0.0f) co_return;
        self->Animator->SetFloat(SpeedParameter, 1.0f);
        self->Animator->Play(clipName, SkipTime / current->length);
    }(engine::Ref<ControlRozezuzTutorial>(*this));
}

void ControlRozezuzTutorial::OnDisable() {
    ClickNext = false;
    SetButtonsShown(true, true);
    ResetButton();
    StopAllTasks();
}

}  // namespace Tonvale::UI
