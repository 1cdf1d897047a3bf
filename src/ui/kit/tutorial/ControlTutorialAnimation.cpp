/*
 * Runs a tutorial as one animation clip whose events steer the code. Awake ties the clip's event
 * names and the button clicks to methods; PlayTutorial starts the clip and polls it until it
 * stops. Pause events reach the controller's counted SetPause through SetPauseTutorial, and a
 * touch lifts that pause again. The skip question lays its own pause on top, and a yes stops the
 * clip, so the polling play runs its closing steps. The play and skip coroutines are static and
 * hold a Ref that they test again after waiting.
 */
#include "ui/kit/tutorial/ControlTutorialAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/reactive/Observable.h"
#include "ui/kit/tutorial/ControlEventPopup.h"
#include "frame/localisation/L.h"
#include "frame/popups/Indicator.h"
#include "frame/popups/PopupManager.h"
#include "frame/popups/PopupYesNo.h"
#include "frame/scenes/SceneManager.h"
#include "frame/tasks/LoomTask.h"
#include "ui/kit/widgets/AnimationController.h"
#include "ui/kit/widgets/CButton.h"

namespace Tonvale::UI {

using VodiVoza::LoomTaskExtension;
using VodiVoza::LoomTaskLevel;
using VodiVoza::UI::IndicatorFlags;

void ControlTutorialAnimation::Awake() {
    RegisterClipEvents();
    InitUI();
}

void ControlTutorialAnimation::RegisterClipEvents() {
    // The names are looked up as strings, so they must match the events in the clip exactly.
    // Handlers of virtual methods reach a subclass's override.
    RegisterAnimationMethod("PauseAndTouchDefault", [this](const engine::AnimationEventArgument&) { PauseAndTouchDefault(); });
    RegisterAnimationMethod("PauseAndUserTouch",
                            [this](const engine::AnimationEventArgument& argument) { PauseAndUserTouch(argument.intParameter); });
    RegisterAnimationMethod("ShowSkip", [this](const engine::AnimationEventArgument&) { ShowSkip(); });
    RegisterAnimationMethod("HideSkip", [this](const engine::AnimationEventArgument&) { HideSkip(); });
    RegisterAnimationMethod("PlaySE", [this](const engine::AnimationEventArgument& argument) { PlaySE(argument.stringParameter); });
    RegisterAnimationMethod("_________DefaultEvent__________",
                            [this](const engine::AnimationEventArgument&) { _________DefaultEvent__________(); });
    RegisterAnimationMethod("_________ShowLine__________",
                            [this](const engine::AnimationEventArgument&) { _________ShowLine__________(); });
}

void ControlTutorialAnimation::InitUI() {
    if (ButtonSkip) {
        AddSubscription(ButtonSkip->OnClickAsObservable().Subscribe([this](const engine::Unit&) {
            LoomTaskExtension::Run(SkipTutorial(), LoomTaskLevel::LEVEL_0);
        }));
    }
    // The listed targets share one handler: Touch does not need to know which was pressed, because
    // RectCurrentSelectTouch holds the shown one.
    for (const engine::Ref<CButton>& button : ButtonTouchList) {
        if (button) AddSubscription(button->OnClickAsObservable().Subscribe([this](const engine::Unit&) { Touch(); }));
    }
    if (ButtonTouchDefault)
        AddSubscription(ButtonTouchDefault->OnClickAsObservable().Subscribe([this](const engine::Unit&) { Touch(); }));
}

void ControlTutorialAnimation::PauseAndTouchDefault() {
    if (ButtonTouchDefault) ButtonTouchDefault->GetGameObject().SetActive(true);
    // SetPause counts its calls. Without this check two pause events would raise the depth to 2,
    // and the one lift in Touch would bring it only to 1, leaving the clip stopped.
    if (isWaitTouch) return;
    isWaitTouch = true;
    SetPauseTutorial(true);
}

void ControlTutorialAnimation::PauseAndUserTouch(int index) {
    // The index comes from the clip event; with three targets 0 to 2 are valid. A bad index or an
    // empty entry must not pause, since no target would be there to resume the clip.
    if (index < 0 || index >= static_cast<int>(ButtonTouchList.size()) || !ButtonTouchList[index]) return;
    RectCurrentSelectTouch = &ButtonTouchList[index]->GetGameObject();
    RectCurrentSelectTouch->SetActive(true);
    if (isWaitTouch) return;
    isWaitTouch = true;
    SetPauseTutorial(true);
}

void ControlTutorialAnimation::Touch() {
    if (RectCurrentSelectTouch) RectCurrentSelectTouch->SetActive(false);
    RectCurrentSelectTouch = nullptr;
    if (ButtonTouchDefault) ButtonTouchDefault->GetGameObject().SetActive(false);
    isWaitTouch = false;
    // Lifts one pause only. If the skip question holds another, the depth goes from 2 to 1 and the
    // clip stays paused.
    SetPauseTutorial(false);
}

void ControlTutorialAnimation::ShowSkip() {
    if (ButtonSkip) ButtonSkip->GetGameObject().SetActive(true);
}

void ControlTutorialAnimation::HideSkip() {
    if (ButtonSkip) ButtonSkip->GetGameObject().SetActive(false);
}

void ControlTutorialAnimation::PlaySE(std::string path) { VodiVoza::UI::SceneManager::PlaySfx(path, 1.0f, 0.0f); }

// Changes visibility only; isWaitTouch and RectCurrentSelectTouch keep their values, so
// PlayTutorialCore resets them itself.
void ControlTutorialAnimation::UiRefresh() {
    if (ButtonTouchDefault) ButtonTouchDefault->GetGameObject().SetActive(false);
    for (const engine::Ref<CButton>& button : ButtonTouchList)
        if (button) button->GetGameObject().SetActive(false);
}

void ControlTutorialAnimation::SetPauseTutorial(bool pause) {
    if (AnimationTutorial) AnimationTutorial->SetPause(pause);
}

// Does not hide the object or restore the indicator: PlayTutorialCore sees that the clip no longer
// plays and does both.
void ControlTutorialAnimation::TutorialEnd() {
    if (AnimationTutorial) AnimationTutorial->StopAnimation();
}

engine::Task<void> ControlTutorialAnimation::FadeAllIndicator(bool fadeIn) {
    Indicator* indicator = Indicator::singleton.Get();
    if (!indicator) co_return;
    if (fadeIn) {
        auto faded = indicator->AnimationFadeInAllIndicator();
        co_await faded;
    } else {
        auto faded = indicator->AnimationFadeOutAllIndicator();
        co_await faded;
    }
}

// Starts the fade as a separate task, so callers go on without waiting for it.
void ControlTutorialAnimation::RunFadeAllIndicator(bool fadeIn) {
    LoomTaskExtension::Run(FadeAllIndicator(fadeIn), LoomTaskLevel::LEVEL_0);
}

// Wraps `this` in a Ref that the coroutine keeps, because the component may be gone when a wait
// ends.
engine::Task<void> ControlTutorialAnimation::PlayTutorial(bool fadeIndicator, bool autoClose) {
    return PlayTutorialCore(engine::Ref<ControlTutorialAnimation>(this), fadeIndicator, autoClose);
}

engine::Task<void> ControlTutorialAnimation::PlayTutorialCore(engine::Ref<ControlTutorialAnimation> self, bool fadeIndicator,
                                                              bool autoClose) {
    if (!self) co_return;
    // Kept in a member because AskSkipCore needs it when the player answers no.
    self->isFadeIndicator = fadeIndicator;
    if (fadeIndicator) self->RunFadeAllIndicator(false);
    self->UiRefresh();
    // An earlier play may have been stopped during a touch wait. A leftover true would make the
    // next pause event show its target without pausing.
    self->isWaitTouch = false;
    self->RectCurrentSelectTouch = nullptr;
    // Must come before ForcePlay, which plays nothing on an inactive object.
    self->GetGameObject().SetActive(true);
    engine::Ref<AnimationController> animation = self->AnimationTutorial;
    if (animation) LoomTaskExtension::Run(animation->ForcePlay(1.0f, self->ClipName, true, nullptr), LoomTaskLevel::LEVEL_0);
    while (self && animation && animation->IsPlaying()) co_await engine::NextFrame();
    // Gives the separate ForcePlay task a frame to notice the end too. Its last step sets the
    // controller's object active, which could undo the autoClose below.
    co_await engine::NextFrame();
    if (!self) co_return;
    if (self->isFadeIndicator) self->RunFadeAllIndicator(true);
    if (autoClose) self->GetGameObject().SetActive(false);
}

engine::Task<void> ControlTutorialAnimation::SkipTutorial() { return AskSkip(false); }

engine::Task<void> ControlTutorialAnimation::AskSkip(bool liftConfirmation) {
    return AskSkipCore(engine::Ref<ControlTutorialAnimation>(this), liftConfirmation);
}

engine::Task<void> ControlTutorialAnimation::AskSkipCore(engine::Ref<ControlTutorialAnimation> self, bool liftConfirmation) {
    if (!self) co_return;
    // Over a touch wait the depth goes from 1 to 2, and a no brings it back to 1, so the clip
    // still waits for its touch.
    if (self->isPauseSkipPopup) self->SetPauseTutorial(true);
    self->isShowSkipYesNo = true;
    auto question = PopupManager::ShowPopupAsync<PopupYesNo>(PopupYesNoArgs(L::Get("popup.skip")), true, IndicatorFlags::DO_NOT_OVERRIDE);
    if (liftConfirmation) {
        // Also ends when the question finishes without a popup, which would otherwise be waited
        // for forever.
        engine::WaitUntil opened([question] { return question.Popup() != nullptr || question.IsFinished(); });
        co_await opened;
        ControlEventPopup* spotlight = PopupManager::GetEventPopup();
        if (spotlight && question.Popup()) spotlight->MoveObjectFromTouchRoot(&question.Popup()->GetGameObject(), -1);
    }
    co_await question;
    if (!self) co_return;
    self->isShowSkipYesNo = false;
    // A question that ended without a popup counts as a no. After a yes the pause is not lifted:
    // the clip is stopped, and the next ForcePlay clears the pause depth.
    if (question.Popup() && question.Popup()->Result) {
        self->TutorialEnd();
        co_return;
    }
    if (self->isPauseSkipPopup) self->SetPauseTutorial(false);
    // The tutorial goes on, so the indicator has to be out of the way again.
    if (self->isFadeIndicator) self->RunFadeAllIndicator(false);
}

}  // namespace Tonvale::UI
