#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"

namespace engine {
class Animation;
class AnimationState;
}  // namespace engine

// Plays the named clips of the legacy animation on its object: forwards or backwards, waited for as a
// task, with a callback and the object's active state set at the end. It keeps the current clip, a
// remembered play position and a pause request.
class AnimationController : public engine::Component {
public:
    using Action = std::function<void()>;

    engine::Ref<engine::Animation> animationSelf;
    std::string currentClipName;
    // Seconds: the start of a forced play, the last time seen while waiting, the end after a play.
    float AnimationTime = 0.0f;
    // A wait for the end of the clip is running.
    bool IsTimeCheck = false;
    // The clip speed saved by a pause.
    float currentSpeed = 0.0f;
    // A pause that the wait loop has not applied yet.
    bool isPause = false;
    // Pauses asked and not yet lifted: a pause over a pause keeps the speed saved by the first, and
    // lifting the inner one leaves the clip paused.
    int32_t pauseDepth = 0;

    // The object's animation, fetched on first use.
    engine::Animation* Animation();
    bool IsPlaying();

    AnimationController& GetAnimation(std::string clipName);
    void StopAnimation();
    void SetPause(bool pause);
    void ResetValue() {
        isPause = false;
        pauseDepth = 0;
    }
    // Activates the object and starts the clip at timeNormalize of its length, once, without waiting.
    void AnimationInit(float timeNormalize, std::string clipName, float speed);
    // Loops a clip from its start; the current clip stays as it is.
    void PlayLoop(const std::string& clipName);
    void SetCurrentAnimationTime(float time);

    // Restarts a clip (the current one for "") from its start, or from its end for a speed below 0,
    // waits until it has played, calls onFinish and sets the object's active state to isActive. On an
    // inactive object only onFinish is called. A missing clip fails the task.
    engine::Task<void> ForcePlay(float speed, std::string clipName, bool isActive, Action onFinish);
    // Plays a clip from the remembered position (or only changes the speed of the playing current
    // clip), waits for its end, then calls onFinish and sets isActive. Nothing on an inactive object.
    engine::Task<void> Play(float speed, std::string clipName, bool isActive, Action onFinish);
    // Waits frame by frame until the current clip has ended or stopped.
    engine::Task<void> WaitAnimation();
    // Plays `other` backwards as a separate task while this one plays forwards.
    engine::Task<void> ChangeAnimationUI(engine::Ref<AnimationController> other, float speed, std::string clipName);

protected:
    void OnDisable() override;

private:
    // The state of the current clip; null when the animation has none of that name.
    engine::AnimationState* CurrentState();

    static engine::Task<void> WaitAnimationCore(engine::Ref<AnimationController> self);
    static engine::Task<void> ForcePlayCore(engine::Ref<AnimationController> self, float speed, std::string clipName,
                                            bool isActive, Action onFinish);
    static engine::Task<void> PlayCore(engine::Ref<AnimationController> self, float speed, std::string clipName,
                                       bool isActive, Action onFinish);
    static engine::Task<void> ChangeAnimationUICore(engine::Ref<AnimationController> self,
                                                    engine::Ref<AnimationController> other, float speed,
                                                    std::string clipName);
    // Steps 5 and 6 shared by both plays: wait, then record the end position, call back, set active.
    static engine::Task<void> WaitAndFinish(engine::Ref<AnimationController> self, bool isActive, Action onFinish);
};
