/*
 * Plays, pauses and awaits one current clip of a legacy animation. ForcePlay and Play set time and
 * speed on the clip's state, start it if needed and end in WaitAndFinish, which runs the frame
 * loop of WaitAnimationCore and then reports the end. SetPause only files a request that this loop
 * turns into speed 0, so a pause takes hold only while a wait is running. IsTimeCheck marks the
 * wait of a play, so that a repeated call for the playing clip can adjust it without waiting
 * twice.
 */
#include "ui/kit/widgets/AnimationController.h"

#include <cmath>
#include <stdexcept>
#include <utility>

#include "engine/anim/Animation.h"
#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Log.h"

namespace {

constexpr std::string_view kMissingClip = "{0} 애니메이션이 없습니다\n이름 = {1} ";

// Logs the missing clip and fails the task that asked for it.
[[noreturn]] void FailMissingClip(const AnimationController& controller, const std::string& clipName) {
    std::string message = engine::Format(kMissingClip, controller.GetGameObject().name, clipName);
    Tonvale::Log::Error(message);
    throw std::runtime_error(message);
}

}  // namespace

engine::Animation* AnimationController::Animation() {
    // While no animation is found the Ref stays empty, so the next call looks again.
    if (!animationSelf) animationSelf = GetGameObject().GetComponent<engine::Animation>();
    return animationSelf.Get();
}

bool AnimationController::IsPlaying() {
    engine::Animation* animation = Animation();
    return animation && animation->IsPlaying();
}

// Only selects the clip and plays nothing; returning the controller lets a play with an empty name
// be chained to it.
AnimationController& AnimationController::GetAnimation(std::string clipName) {
    currentClipName = std::move(clipName);
    return *this;
}

void AnimationController::StopAnimation() {
    if (engine::Animation* animation = Animation()) animation->Stop();
}

// Stopping the clip also ends a pending wait at its next check.
void AnimationController::OnDisable() { StopAnimation(); }

engine::AnimationState* AnimationController::CurrentState() {
    engine::Animation* animation = Animation();
    return animation ? animation->GetState(currentClipName) : nullptr;
}

void AnimationController::SetPause(bool pause) {
    engine::AnimationState* state = CurrentState();
    if (pause) {
        // Only the first pause saves the speed. By the second the loop may have set it to 0, and
        // saving that would make the resume restore 0.
        if (state && pauseDepth == 0) currentSpeed = state->speed;
        ++pauseDepth;
        isPause = true;
        return;
    }
    if (pauseDepth > 1) {
        --pauseDepth;
        return;
    }
    pauseDepth = 0;
    // Restores the saved speed, not a fixed 1, so a clip paused while running at -1 goes on
    // backwards.
    if (state) state->speed = currentSpeed;
    // Drops a request that was lifted before the wait loop applied it.
    isPause = false;
}

void AnimationController::AnimationInit(float timeNormalize, std::string clipName, float speed) {
    ResetValue();
    GetGameObject().SetActive(true);
    currentClipName = std::move(clipName);
    engine::AnimationState* state = CurrentState();
    // Unlike the awaited plays, a missing clip is only logged here; the current name has already
    // changed.
    if (!state) {
        Tonvale::Log::Error(engine::Format(kMissingClip, GetGameObject().name, currentClipName));
        return;
    }
    // For example, 0.5 of a 2 second clip starts it at 1 second.
    AnimationTime = timeNormalize * state->Length();
    state->time = AnimationTime;
    state->speed = speed;
    // Undoes the Loop mode that PlayLoop may have left on the same clip.
    state->wrapMode = engine::WrapMode::Default;
    Animation()->Play(currentClipName);
}

// Since currentClipName is not touched, SetPause and the waits still act on the current clip, not
// on this one.
void AnimationController::PlayLoop(const std::string& clipName) {
    engine::Animation* animation = Animation();
    engine::AnimationState* state = animation ? animation->GetState(clipName) : nullptr;
    if (!state) return;
    state->time = 0.0f;
    state->speed = 1.0f;
    state->wrapMode = engine::WrapMode::Loop;
    animation->Play(clipName);
}

void AnimationController::SetCurrentAnimationTime(float time) {
    if (engine::AnimationState* state = CurrentState()) state->time = time;
    // Stored even without a state, because Play takes its start from here.
    AnimationTime = time;
}

engine::Task<void> AnimationController::WaitAnimation() { return WaitAnimationCore(engine::Ref<AnimationController>(this)); }

engine::Task<void> AnimationController::WaitAnimationCore(engine::Ref<AnimationController> self) {
    while (self) {
        // Fetched again in each round, since the current clip name can change during a wait.
        engine::AnimationState* state = self->CurrentState();
        if (!state) co_return;
        if (self->isPause) {
            // The request is used up here, while pauseDepth keeps recording that the clip is
            // paused.
            self->isPause = false;
            state->speed = 0.0f;
        }
        self->AnimationTime = state->time;
        co_await engine::NextFrame();
        if (!self) co_return;
        state = self->CurrentState();
        // Tests the time noted before the frame, without its sign, so a backward run is covered
        // too: for a 2 second clip both 2.1 and -2.1 end the wait.
        if (!state || std::fabs(self->AnimationTime) > state->Length()) co_return;
        if (!self->IsPlaying()) co_return;
    }
}

engine::Task<void> AnimationController::ForcePlay(float speed, std::string clipName, bool isActive, Action onFinish) {
    return ForcePlayCore(engine::Ref<AnimationController>(this), speed, std::move(clipName), isActive, std::move(onFinish));
}

engine::Task<void> AnimationController::ForcePlayCore(engine::Ref<AnimationController> self, float speed,
                                                      std::string clipName, bool isActive, Action onFinish) {
    if (!self) co_return;
    if (!self->GetGameObject().ActiveInHierarchy()) {
        if (onFinish) onFinish();
        co_return;
    }
    // Clears pauses left by an earlier play; with a depth above 0 the next pause would not save
    // the new speed.
    self->ResetValue();
    if (!clipName.empty()) self->currentClipName = clipName;
    engine::AnimationState* state = self->CurrentState();
    if (!state) FailMissingClip(*self, self->currentClipName);
    // A 2 second clip starts at 0 for speed 1 and at 2 for speed -1.
    const float start = speed > 0.0f ? 0.0f : state->Length();
    const bool wasPlaying = self->IsPlaying();
    state->time = start;
    state->speed = speed;
    self->AnimationTime = start;
    // With no name given, a playing clip is redirected by the time and speed set above and needs
    // no new start. If this returns early, this call's onFinish and isActive go unused.
    if (clipName.empty() && wasPlaying) {
        // Another play of this controller already waits for the clip: it alone completes.
        if (self->IsTimeCheck) co_return;
    } else {
        self->Animation()->Play(self->currentClipName);
    }
    co_await WaitAndFinish(self, isActive, std::move(onFinish));
}

engine::Task<void> AnimationController::Play(float speed, std::string clipName, bool isActive, Action onFinish) {
    return PlayCore(engine::Ref<AnimationController>(this), speed, std::move(clipName), isActive, std::move(onFinish));
}

engine::Task<void> AnimationController::PlayCore(engine::Ref<AnimationController> self, float speed,
                                                 std::string clipName, bool isActive, Action onFinish) {
    if (!self || !self->GetGameObject().ActiveInHierarchy()) co_return;
    self->ResetValue();
    if (!clipName.empty()) self->currentClipName = clipName;
    engine::AnimationState* state = self->CurrentState();
    if (!state) FailMissingClip(*self, self->currentClipName);
    if (clipName.empty() && self->IsPlaying()) {
        state->speed = speed;
        if (self->IsTimeCheck) co_return;
    } else {
        // A finished forward play leaves AnimationTime at the clip's length, so a following Play
        // at -1 runs back from there.
        state->time = self->AnimationTime;
        state->speed = speed;
        self->Animation()->Play(self->currentClipName);
    }
    co_await WaitAndFinish(self, isActive, std::move(onFinish));
}

engine::Task<void> AnimationController::WaitAndFinish(engine::Ref<AnimationController> self, bool isActive,
                                                      Action onFinish) {
    self->IsTimeCheck = true;
    co_await WaitAnimationCore(self);
    if (!self) co_return;
    self->IsTimeCheck = false;
    engine::AnimationState* state = self->CurrentState();
    self->AnimationTime = state && state->speed > 0.0f ? state->Length() : 0.0f;
    // The end position is recorded before the callback, which may start another play or remove the
    // object, hence the test after it.
    if (onFinish) onFinish();
    if (self) self->GetGameObject().SetActive(isActive);
}

engine::Task<void> AnimationController::ChangeAnimationUI(engine::Ref<AnimationController> other, float speed,
                                                          std::string clipName) {
    return ChangeAnimationUICore(engine::Ref<AnimationController>(this), std::move(other), speed, std::move(clipName));
}

engine::Task<void> AnimationController::ChangeAnimationUICore(engine::Ref<AnimationController> self,
                                                              engine::Ref<AnimationController> other, float speed,
                                                              std::string clipName) {
    // Runs apart so that both clips move at once; the empty name reuses the other's current clip.
    // Only this controller's play is waited for.
    if (other) VodiVoza::LoomTaskExtension::Run(other->ForcePlay(-speed, "", true, nullptr), VodiVoza::LoomTaskLevel::LEVEL_0);
    if (!self) co_return;
    auto play = self->ForcePlay(speed, std::move(clipName), true, nullptr);
    co_await play;
}
