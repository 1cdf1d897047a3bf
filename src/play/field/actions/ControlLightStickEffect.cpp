/*
 * Plays a group of light sticks, each as its own task with a random start, while the group waits a
 * fixed time and then hides. Each stick fades in, holds, fades out and switches itself off. Tasks
 * check a self reference after their waits because the component may be gone by then.
 */
#include "play/field/actions/ControlLightStickEffect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "frame/tasks/LoomTask.h"
#include "ui/kit/deco/UTweener.h"

namespace Tonvale::UI {

namespace {

void Play(const engine::Ref<UTweener>& tween) {
    if (!tween) return;
    // A tween may have been disabled by SwitchOff at the end of an earlier run, so it is enabled
    // before it is rewound and started.
    tween->SetEnabled(true);
    tween->ResetToBeginning();
    tween->PlayForward();
}

void SwitchOff(const engine::Ref<UTweener>& tween) {
    if (tween) tween->SetEnabled(false);
}

}  // namespace

engine::Task<void> ControlLightStick::PlayLightStick() {
    engine::Ref<ControlLightStick> self = this;
    co_await engine::Delay(engine::Random::Range(0.0f, MaxStartDelay));
    if (!self) co_return;
    GetGameObject().SetActive(true);
    Play(uTweenerFadeInLeft);
    Play(uTweenerFadeInRight);
    co_await wait1;
    if (!self) co_return;
    Play(uTweenerFadeOutLeft);
    Play(uTweenerFadeOutRight);
    co_await wait2;
    if (!self) co_return;
    SwitchOff(uTweenerFadeInLeft);
    SwitchOff(uTweenerFadeOutLeft);
    SwitchOff(uTweenerFadeInRight);
    SwitchOff(uTweenerFadeOutRight);
    GetGameObject().SetActive(false);
}

engine::Task<void> ControlLightStickEffect::PlayEffect() {
    engine::Ref<ControlLightStickEffect> self = this;
    GetGameObject().SetActive(true);
    // Sticks are started without waiting. The slowest needs 0.5 + 1.5 + 1.0 = 3.0 s, which is the
    // group's own wait.
    for (const engine::Ref<ControlLightStick>& stick : LightStickList)
        if (stick) VodiVoza::LoomTaskExtension::Run(stick->PlayLightStick(), VodiVoza::LoomTaskLevel::LEVEL_0);
    co_await wait;
    if (self) Hide();
}

}  // namespace Tonvale::UI
