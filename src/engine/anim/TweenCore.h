#pragma once

#include <cstdint>
#include <functional>

#include "engine/anim/Ease.h"
#include "engine/anim/Tween.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

// The tween machinery behind the handles; included by the tween sources only.

namespace engine::detail {

// Time positions closer than this count as equal, so a tween whose duration is a whole number of
// frames ends on that frame despite the rounding of summed frame times.
inline constexpr double kTimeEpsilon = 1e-6;

// Durations and delays: negative, NaN and infinite ones count as 0.
inline double SafeSeconds(float seconds) { return seconds > 0.0f && seconds <= 3.4e38f ? seconds : 0.0; }

class TweenCore {
public:
    virtual ~TweenCore() = default;

    // ---- What a kind of tween defines ----
    // Seconds of one loop.
    virtual double LoopDuration() const = 0;
    // Called once, on the first render: start values are read here.
    virtual void Begin() {}
    // Shows loop `loopIndex` at `loopTime` seconds into it (already mirrored on yoyo's backward loops);
    // `eased` is the eased progress of that time.
    virtual void Show(double loopTime, float eased, int32_t loopIndex) = 0;
    // Value tweens: the end is an offset / run from the given value (written at once).
    virtual void MakeRelative() {}
    virtual void MakeFrom() {}
    // Called once the tween is marked dead: a sequence takes its nested tweens with it.
    virtual void Killed(bool /*notify*/) {}

    // ---- Driving ----
    // The manager's step: `seconds` of this tween's clock.
    void Advance(double seconds);
    // Shows the state `t` seconds after the delay, with the callbacks that passing there calls.
    void Render(double t);
    // Render, skipped when `t` is where the tween already stands.
    void RenderAt(double t);
    double FullDuration() const;
    bool HasInfiniteLoops() const { return loops < 0; }
    void CompleteNow();
    // Marks the tween dead; `notify` calls on-kill (nested tweens' first).
    void Kill(bool notify);
    // A bound target that has gone: nothing may be written any more.
    bool TargetLost() const { return bound && !target; }
    float Eased(double loopTime) const;

    // ---- Settings ----
    Ease ease = Ease::OutQuad;
    EaseFunction customEase;
    double delay = 0.0;
    int32_t loops = 1;
    LoopType loopType = LoopType::Restart;
    TweenUpdate update = TweenUpdate::Scaled;
    float timeScale = 1.0f;
    bool autoKill = true;
    bool bound = false;
    Ref<Object> target;
    std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;

    // ---- State ----
    double elapsed = 0.0;   // seconds of the tween's clock since it started, delay included
    double position = 0.0;  // the last rendered time after the delay
    int32_t currentLoop = 0;
    bool playing = true;
    bool begun = false;
    bool rendered = false;
    bool complete = false;
    bool killed = false;
    bool jumping = false;  // moved by a jump (restart, rewind, goto): sequences call no callbacks on the way
    bool nested = false;  // inside a sequence: the sequence drives it, the manager does not
};

}  // namespace engine::detail
