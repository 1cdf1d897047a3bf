/*
 * Plays one named clip as an awaitable task, while an event in the clip calls back into SfxLunatic
 * for the sound. Awake registers that callback, so it has to run before the clip does.
 */
#include "ui/kit/deco/ControlLunaticEffect.h"

#include "frame/scenes/SceneManager.h"

void ControlLunaticEffect::Awake() {
    RegisterAnimationMethod("SfxLunatic", [this](const engine::AnimationEventArgument&) { SfxLunatic(); });
}

engine::Task<void> ControlLunaticEffect::LunaticAnimationPlay() { return PlayCore(AnimationSelf); }

// Holds a reference to the animation and none to this component, so the wait depends on the
// animation alone.
engine::Task<void> ControlLunaticEffect::PlayCore(engine::Ref<engine::Animation> animation) {
    if (!animation) co_return;
    if (engine::AnimationState* state = animation->GetState(ClipName)) {
        state->time = 0.0f;
        state->speed = 1.0f;
    }
    if (!animation->Play(ClipName)) co_return;
    // One end of frame passes before the first test, and the reference is tested again after each
    // wait because the animation may be gone by then.
    do {
        co_await engine::EndOfFrame();
    } while (animation && animation->IsPlaying(ClipName));
}

void ControlLunaticEffect::SfxLunatic() { VodiVoza::UI::SceneManager::PlaySfx("sfx/sfx_lunatic", 1.0f, 0.0f); }
