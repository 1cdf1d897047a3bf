/*
 * Runs a tutorial whose animation drives itself: clip events call StartAnim, Pause and PauseLast,
 * and the next button either restarts the frozen animation or, once isLast is set, finishes.
 * Pausing and resuming work only through the animator's speed parameter, 0 or 1. Skipping ends in
 * the same finish path, by way of the next button's click.
 */
#include "ui/kit/tutorial/ControlHomeTutorial.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/reactive/Observable.h"
#include "frame/localisation/L.h"
#include "frame/popups/PopupManager.h"
#include "frame/popups/PopupYesNo.h"
#include "frame/scenes/SceneManager.h"
#include "frame/settings/UserConfigs.h"
#include "frame/tasks/LoomTask.h"
#include "ui/kit/widgets/CButton.h"

namespace Tonvale::UI {

using VodiVoza::UI::IndicatorFlags;
using VodiVoza::UI::SceneManager;

void ControlHomeTutorial::Awake() {
    UserConfigs::FirstTutorial.SetValue(false);
    // Awake assigns this default, so a callback set before it is overwritten, and one set later
    // replaces it whole, including the saved flag and the hiding.
    callback = [this] {
        UserConfigs::TutorialHome.SetValue(true);
        GetGameObject().SetActive(false);
    };
    if (ButtonNext) AddSubscription(ButtonNext->OnClickAsObservable().Subscribe([this](const engine::Unit&) { ClickNext(); }));
    if (ButtonSkip) {
        AddSubscription(ButtonSkip->OnClickAsObservable().Subscribe([this](const engine::Unit&) {
            VodiVoza::LoomTaskExtension::Run(Skip(), VodiVoza::LoomTaskLevel::LEVEL_0);
        }));
    }
    RegisterAnimationMethod("StartAnim", [this](const engine::AnimationEventArgument&) { StartAnim(); });
    RegisterAnimationMethod("Pause", [this](const engine::AnimationEventArgument&) { Pause(); });
    RegisterAnimationMethod("PauseLast", [this](const engine::AnimationEventArgument&) { PauseLast(); });
}

void ControlHomeTutorial::ClickNext() {
    if (!isLast) {
        Resume();
        return;
    }
    SceneManager::SetIndicatorFlags(finishIndicatorFlags);
    if (callback) callback();
}

void ControlHomeTutorial::StartAnim() { SceneManager::SetIndicatorFlags(IndicatorFlags::NONE); }

void ControlHomeTutorial::PauseAt(bool last) {
    // When g is set, one pause is swallowed: the animation runs on, isLast keeps its value, and
    // the following pause works again.
    if (g) {
        g = false;
        return;
    }
    if (Animator) Animator->SetFloat(SpeedParameter, 0.0f);
    isLast = last;
}

void ControlHomeTutorial::Pause() { PauseAt(false); }

void ControlHomeTutorial::PauseLast() { PauseAt(true); }

void ControlHomeTutorial::Resume() {
    // An exact comparison is fine here, as PauseAt writes exactly 0. A click while the animation
    // is running therefore does nothing and plays no sound.
    if (!Animator || Animator->GetFloat(SpeedParameter) != 0.0f) return;
    SceneManager::PlaySfx("sfx/sfx_button_select");
    Animator->SetFloat(SpeedParameter, 1.0f);
    if (!f) g = true;
    f = true;
}

engine::Task<void> ControlHomeTutorial::Skip() { return SkipCore(engine::Ref<ControlHomeTutorial>(this)); }

// Static, with a reference of its own, because the tutorial may be destroyed while the question is
// open; self is tested after the wait before anything is touched.
engine::Task<void> ControlHomeTutorial::SkipCore(engine::Ref<ControlHomeTutorial> self) {
    auto question = PopupManager::ShowPopupAsync<PopupYesNo>(PopupYesNoArgs(L::Get("popup.skip")), true, IndicatorFlags::DO_NOT_OVERRIDE);
    co_await question;
    if (!self || !question.Popup() || !question.Popup()->Result) co_return;
    // Must precede the click, or ClickNext would merely resume the animation instead of finishing.
    self->isLast = true;
    if (self->ButtonNext) self->ButtonNext->onClick.Invoke();
}

}  // namespace Tonvale::UI
