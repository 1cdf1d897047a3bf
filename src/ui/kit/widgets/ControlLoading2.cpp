/*
 * Moves a loading panel through the states ACTIVATING, PENDING, DEACTIVATABLE, DEACTIVATING and
 * back to DEACTIVATED. One clip serves both ways, forwards to open and backwards to close. Show
 * and hide are separate tasks that meet in `state`: a hide asked too early polls it until the
 * minimum time has passed. An immediate hide can cut in at any point, so the tasks check the state
 * again after waiting.
 */
#include "ui/kit/widgets/ControlLoading2.h"

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"

namespace Tonvale::UI {

void ControlLoading2::Update() {
    if (!RotationObject) return;
    engine::Vector3 euler = RotationObject->LocalEulerAngles();
    // Scaled by the frame time, so the turning speed does not depend on the frame rate.
    euler.z += ROTATION_SPEED_DEGREE * engine::Time::DeltaTime();
    RotationObject->SetLocalEulerAngles(euler);
}

void ControlLoading2::SetAnimDefault() {
    if (!AnimationMain) return;
    // The last close left the clip at speed -1; without this reset the panel would open with the
    // clip running backwards.
    if (engine::AnimationState* clip = AnimationMain->GetState(ClipName)) {
        clip->speed = 1.0f;
        clip->time = 0.0f;
    }
}

engine::Task<void> ControlLoading2::ActiveLoadingAsync() { return ActiveLoadingCore(engine::Ref<ControlLoading2>(this)); }

engine::Task<void> ControlLoading2::ActiveLoadingCore(engine::Ref<ControlLoading2> self) {
    // A show is dropped unless the panel is fully closed.
    if (!self || self->state != loadingState::DEACTIVATED) co_return;
    self->SetAnimDefault();
    self->state = loadingState::ACTIVATING;
    self->GetGameObject().SetActive(true);
    if (self->TextTip) self->TextTip->SetText(std::string(TipText));
    co_await self->ActiveAnim();
    // An immediate hide during the opening wins: the minimum time would bring the panel back to life.
    if (!self || self->state != loadingState::ACTIVATING) co_return;
    self->MinimumGuarantyTime();
}

engine::Task<void> ControlLoading2::ActiveAnim() {
    if (AnimationMain) AnimationMain->Play(ClipName);
    return WaitWhileClipPlays(engine::Ref<ControlLoading2>(this));
}

engine::Task<void> ControlLoading2::DeActiveAnim() {
    if (AnimationMain) {
        if (engine::AnimationState* clip = AnimationMain->GetState(ClipName)) {
            clip->speed = -1.0f;
            // Playing backwards has to begin at the end: a 0.5 second clip runs from 0.5 down to
            // 0.
            clip->time = clip->Length();
        }
        AnimationMain->Play(ClipName);
    }
    return WaitWhileClipPlays(engine::Ref<ControlLoading2>(this));
}

engine::Task<void> ControlLoading2::WaitWhileClipPlays(engine::Ref<ControlLoading2> self) {
    // Copies of the reusable waits: the panel may go while a wait is pending.
    while (self && self->AnimationMain && self->AnimationMain->IsPlaying()) {
        engine::EndOfFrame wait = self->waitForEndOfFrame;
        co_await wait;
    }
}

void ControlLoading2::MinimumGuarantyTime() {
    // Stops the previous timer, so that only one can set the state to DEACTIVATABLE.
    iEnumeratorGuaranty.Stop();
    iEnumeratorGuaranty = StartTask(Guaranty(engine::Ref<ControlLoading2>(this)));
}

engine::Task<void> ControlLoading2::Guaranty(engine::Ref<ControlLoading2> self) {
    self->state = loadingState::PENDING;
    engine::Delay wait = self->waitForSeconds;
    co_await wait;
    if (self) self->state = loadingState::DEACTIVATABLE;
}

engine::Task<void> ControlLoading2::DeActiveLoadingAsync() { return DeActiveLoadingCore(engine::Ref<ControlLoading2>(this)); }

engine::Task<void> ControlLoading2::DeActiveLoadingCore(engine::Ref<ControlLoading2> self) {
    if (!self || self->state == loadingState::DEACTIVATING || self->state == loadingState::DEACTIVATED) co_return;
    while (self && (self->state == loadingState::ACTIVATING || self->state == loadingState::PENDING)) {
        engine::EndOfFrame wait = self->waitForEndOfFrame;
        co_await wait;
    }
    // An immediate hide may have closed the panel during the wait, which leaves nothing to play.
    if (!self || self->state == loadingState::DEACTIVATED) co_return;
    self->state = loadingState::DEACTIVATING;
    co_await self->DeActiveAnim();
    if (!self) co_return;
    self->state = loadingState::DEACTIVATED;
    self->GetGameObject().SetActive(false);
}

void ControlLoading2::DeActiveLoadingImmediately() {
    if (AnimationMain)
        if (engine::AnimationState* clip = AnimationMain->GetState(ClipName)) clip->time = 0.0f;
    // The minimum-time wait belongs to the shown panel; left running it would revive the state.
    iEnumeratorGuaranty.Stop();
    // Also releases the waiting tasks: a show still opening leaves before its minimum time starts,
    // and a hide still polling finds the panel closed.
    state = loadingState::DEACTIVATED;
    GetGameObject().SetActive(false);
}

}  // namespace Tonvale::UI
