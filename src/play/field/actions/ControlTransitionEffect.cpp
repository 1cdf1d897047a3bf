/*
 * Fades an image's alpha and runs a transition effect beside it, both over the effect's duration.
 * The running fade sits in a shared member, which is how pausing and resuming reach it while a
 * show or hide is waiting. Without an effect the duration is 0.
 */
#include "play/field/actions/ControlTransitionEffect.h"

#include "engine/anim/UiEffects.h"
#include "engine/anim/UiTweens.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace Tonvale::UI {

float ControlTransitionEffect::Duration() const { return TransitionEffect ? TransitionEffect->duration : 0.0f; }

engine::Task<void> ControlTransitionEffect::Show() {
    engine::Ref<ControlTransitionEffect> self(this);
    isShow = true;
    GetGameObject().SetActive(true);
    if (ImageSelf) {
        // Alpha is set to 0 first, so the fade in starts from transparent whatever an earlier fade
        // left.
        ImageSelf->color = {1.0f, 1.0f, 1.0f, 0.0f};
        currentTween = engine::tweens::ColorTo(*ImageSelf, {1.0f, 1.0f, 1.0f, 1.0f}, Duration());
    }
    if (TransitionEffect) TransitionEffect->Show(true);
    // The wait runs on a local copy, and the member is touched afterwards only if the component
    // still exists.
    engine::Tween fade = currentTween;
    co_await fade.WaitForCompletion();
    if (self) currentTween = {};
}

engine::Task<void> ControlTransitionEffect::Hide() {
    engine::Ref<ControlTransitionEffect> self(this);
    if (ImageSelf) currentTween = engine::tweens::ColorTo(*ImageSelf, {1.0f, 1.0f, 1.0f, 0.0f}, Duration());
    if (TransitionEffect) TransitionEffect->Hide(true);
    engine::Tween fade = currentTween;
    co_await fade.WaitForCompletion();
    if (!self) co_return;
    GetGameObject().SetActive(false);
    currentTween = {};
    // Cleared only after the fade out, so pausing still works while the picture is hiding.
    isShow = false;
}

void ControlTransitionEffect::PauseAction() {
    if (!isShow) return;
    currentTween.Pause();
    if (TransitionEffect) TransitionEffect->Pause();
}

void ControlTransitionEffect::PlayAgain() {
    if (!isShow) return;
    currentTween.Play();
    if (TransitionEffect) TransitionEffect->Resume();
}

void ControlTransitionEffect::SetEffectFactor(float value) {
    if (TransitionEffect) TransitionEffect->effectFactor = value;
}

}  // namespace Tonvale::UI
