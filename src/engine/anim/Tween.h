#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/anim/Ease.h"
#include "engine/render/Color.h"
#include "engine/render/Vector.h"

// Tweens: values driven over time through setter callbacks.
//
// A tween starts playing at once; it reads its start value (through the getter) on its first update,
// after its delay. Tweens advance in the frame's update phase, after every component's Update, in
// creation order, so a tween made in an Update moves in that same frame; one made in a tween's
// callback or in a task first moves in the next frame. A finished tween lands exactly on its end
// value and is killed, unless auto-kill is off. A tween bound to a target is killed as soon as the
// target is destroyed, before it would write again. At a loop boundary the next loop has begun: a
// restart loop shows its start value there.

namespace engine {

class Object;
template <class T>
class Task;

namespace detail {
class TweenCore;
}

enum class LoopType {
    Restart,      // every loop runs from start to end
    Yoyo,         // odd loops run backwards
    Incremental,  // every loop starts where the last ended (sequences restart)
};

// Which clock moves a tween.
enum class TweenUpdate {
    Scaled,    // frame time, with the time scale
    Unscaled,  // frame time, without the time scale
    Fixed,     // the fixed step, in the fixed-update phase
};

// What every tween and sequence handle can do. An empty or killed handle ignores every call and reads
// as not playing. Copies share one tween.
class TweenHandle {
public:
    // True until the tween is killed (by a call, auto-kill, its target's end or a reset).
    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const;
    // Seconds played after the delay, all loops counted; capped at the full duration.
    double Elapsed() const;
    // Loops finished so far.
    int32_t CompletedLoops() const;
    // One loop, or all of them (infinite loops give infinity), without the delay.
    double Duration(bool includeLoops = true) const;

    void Play() const;
    void Pause() const;
    // Back to the start values and playing again, from before the delay or after it.
    void Restart(bool includeDelay = true) const;
    // Back to the start values, paused.
    void Rewind() const;
    // Jumps to `seconds` after the delay; paused unless `andPlay`.
    void Goto(double seconds, bool andPlay = false) const;
    // Jumps to the end values and calls on-complete (infinite loops end with the current one).
    void Complete() const;
    // Stops the tween for good; with `complete` it first jumps to the end as Complete() does.
    void Kill(bool complete = false) const;

    // Ends when the tween completes or is killed, whichever comes first; the awaiting task goes on in
    // the task phase of that frame (tweens advance just before it). An empty handle ends at once.
    Task<void> WaitForCompletion() const;
    // The same wait.
    Task<void> AsTask() const;

    explicit operator bool() const { return IsActive(); }

protected:
    TweenHandle() = default;
    explicit TweenHandle(std::shared_ptr<detail::TweenCore> core) : core(std::move(core)) {}

    void SetEaseOf(Ease ease) const;
    void SetEaseOf(EaseFunction ease) const;
    void SetDelayOf(float seconds) const;
    void SetLoopsOf(int32_t loops, LoopType type) const;
    void SetAutoKillOf(bool autoKill) const;
    void SetUpdateOf(TweenUpdate update) const;
    void SetTimeScaleOf(float scale) const;
    void SetTargetOf(Object* target) const;
    void SetRelativeOf() const;
    void FromOf() const;
    void OnStartOf(std::function<void()> callback) const;
    void OnUpdateOf(std::function<void()> callback) const;
    void OnStepCompleteOf(std::function<void()> callback) const;
    void OnCompleteOf(std::function<void()> callback) const;
    void OnKillOf(std::function<void()> callback) const;

    friend class Sequence;
    std::shared_ptr<detail::TweenCore> core;
};

// The settings, chained: `tweens::To(...).SetEase(Ease::OutBack).SetDelay(0.2f).OnComplete(...)`.
// Settings made after the tween started take effect where they can (ease, callbacks, time scale).
template <class Self>
class TweenSettings : public TweenHandle {
public:
    Self& SetEase(Ease ease) { SetEaseOf(ease); return Me(); }
    Self& SetEase(EaseFunction ease) { SetEaseOf(std::move(ease)); return Me(); }
    Self& SetEase(const EaseCurve& curve) {
        return SetEase(EaseFunction([curve](float t) { return curve.Evaluate(t); }));
    }
    // Seconds before the tween starts; it reads its start value when the delay is over.
    Self& SetDelay(float seconds) { SetDelayOf(seconds); return Me(); }
    // -1 loops forever.
    Self& SetLoops(int32_t loops, LoopType type = LoopType::Restart) { SetLoopsOf(loops, type); return Me(); }
    // Off: a finished tween stays (not playing) and can be restarted; kill it when done with it.
    Self& SetAutoKill(bool autoKill) { SetAutoKillOf(autoKill); return Me(); }
    Self& SetUpdate(TweenUpdate update) { SetUpdateOf(update); return Me(); }
    // This tween's own speed factor, on top of its clock.
    Self& SetTimeScale(float scale) { SetTimeScaleOf(scale); return Me(); }
    // Binds the tween to an object: it dies with it, and TweenManager::Kill(target) finds it.
    Self& SetTarget(Object& target) { SetTargetOf(&target); return Me(); }
    // Value tweens (To, FromTo and the move and scale shortcuts) only:
    // the end value is an offset from the start value;
    Self& SetRelative() { SetRelativeOf(); return Me(); }
    // it runs from the given value to the current one instead, and the given value is written at once.
    Self& From() { FromOf(); return Me(); }

    Self& OnStart(std::function<void()> callback) { OnStartOf(std::move(callback)); return Me(); }
    // After every update that moved the tween.
    Self& OnUpdate(std::function<void()> callback) { OnUpdateOf(std::move(callback)); return Me(); }
    // At the end of every loop.
    Self& OnStepComplete(std::function<void()> callback) { OnStepCompleteOf(std::move(callback)); return Me(); }
    Self& OnComplete(std::function<void()> callback) { OnCompleteOf(std::move(callback)); return Me(); }
    // When the tween is killed, however that happens (a reset of the engine kills silently).
    Self& OnKill(std::function<void()> callback) { OnKillOf(std::move(callback)); return Me(); }

protected:
    using TweenHandle::TweenHandle;

private:
    Self& Me() { return static_cast<Self&>(*this); }
};

// A handle on one tween (a value tween, a delayed call, or a sequence seen as a tween).
class Tween : public TweenSettings<Tween> {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<detail::TweenCore> core) : TweenSettings(std::move(core)) {}
};

// The kinds of value a tween can drive.
template <class T>
concept Tweenable = std::is_same_v<T, float> || std::is_same_v<T, int32_t> || std::is_same_v<T, Vector2> ||
                    std::is_same_v<T, Vector3> || std::is_same_v<T, Color>;

template <class T>
using TweenGetter = std::type_identity_t<std::function<T()>>;
template <class T>
using TweenSetter = std::type_identity_t<std::function<void(T)>>;

// The running tweens, for the host, tests and bulk control.
class TweenManager {
public:
    // Host only: the update phase (scaled and unscaled tweens) and each fixed step.
    static void RunUpdate();
    static void RunFixedUpdate();

    // Kills every tween bound to `target`, or to a component of it when it is a game object; returns how many.
    static int32_t Kill(const Object& target, bool complete = false);
    static int32_t KillAll(bool complete = false);
    static bool IsTweening(const Object& target);
    // Tweens alive and not inside a sequence.
    static int32_t ActiveCount();

    // Drops every tween without calling anything back.
    static void Reset();

    // Manager internals: a new tween joins the list.
    static void Add(std::shared_ptr<detail::TweenCore> core);
};

namespace tweens {

// From the getter's value at the start to `end`, over `duration` seconds. The default ease is OutQuad.
template <Tweenable T>
Tween To(TweenGetter<T> getter, TweenSetter<T> setter, T end, float duration);
// From `start` to `end`; nothing is read.
template <Tweenable T>
Tween FromTo(TweenSetter<T> setter, T start, T end, float duration);
// Calls `callback` once `delay` seconds have passed.
Tween DelayedCall(float delay, std::function<void()> callback, TweenUpdate update = TweenUpdate::Scaled);

}  // namespace tweens

}  // namespace engine
