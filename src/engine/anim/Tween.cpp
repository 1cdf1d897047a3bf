/*
 * Drives values over time: cores do the work, handles steer them through shared pointers, and a
 * manager list holds the running ones. A factory adds a core to the list; an update or fixed pass
 * calls Advance, which counts off the delay and calls Render, and Render works out the loop and
 * progress and hands them to Show. Callbacks may kill, restart or create tweens, so the killed
 * flag is tested again after they run. Killed cores stay in the list until a sweep removes them,
 * and code that reads the list skips them.
 */
#include "engine/anim/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/anim/TweenCore.h"
#include "engine/base/MathUtil.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Task.h"
#include "engine/core/Time.h"

namespace engine {

namespace detail {

// Infinity keeps Render's end test false for any finite time, so an endless tween never completes
// by itself.
double TweenCore::FullDuration() const {
    if (loops < 0) return std::numeric_limits<double>::infinity();
    return LoopDuration() * loops;
}

// A loop of zero length counts as finished, which also avoids dividing by zero.
float TweenCore::Eased(double loopTime) const {
    double duration = LoopDuration();
    float progress = duration > 0.0 ? static_cast<float>(loopTime / duration) : 1.0f;
    if (!customEase) return EaseValue(ease, progress);
    float eased = customEase(progress);
    return std::isnan(eased) ? progress : eased;  // a broken custom ease falls back to linear
}

// The new state is stored before Show and the later callbacks, so they read the place being shown.
// Each callback may kill the tween, and nothing more may be written or called after that.
void TweenCore::Render(double t) {
    if (killed) return;
    if (TargetLost()) {
        Kill(true);
        return;
    }
    if (!begun) {
        begun = true;
        Begin();
        if (onStart) onStart();
        if (killed) return;
    }
    const double full = FullDuration();
    const double duration = LoopDuration();
    t = std::max(t, 0.0);
    // Snapping to the exact end makes the tween land on its end value, even when summed frame
    // times fall a hair short or the last step overshoots.
    if (t >= full - kTimeEpsilon) t = full;

    int32_t loopIndex = 0;
    double local = 0.0;
    if (t >= full) {
        // The end belongs to the last loop, not to one after it: three loops of 2 seconds at t = 6
        // give loop 2 at local time 2, while t = 4 gives loop 2 at local time 0.
        loopIndex = std::max(loops, 1) - 1;
        local = duration;
    } else if (duration > 0.0) {
        // The tolerance moves a time just short of a boundary into the next loop: with 2-second
        // loops, 3.9999995 gives index 2. The local time would then be slightly negative, hence
        // the max below.
        double index = std::floor((t + kTimeEpsilon) / duration);
        loopIndex = index >= INT32_MAX ? INT32_MAX : static_cast<int32_t>(index);
        local = std::max(t - loopIndex * duration, 0.0);
    }
    // With 2-second loops, loop 1 at local time 0.5 shows second 1.5. Two yoyo loops therefore
    // finish back at time 0.
    const bool backwards = loopType == LoopType::Yoyo && loopIndex % 2 == 1;
    const double shown = backwards ? duration - local : local;

    // Both old values must be read before they are overwritten; the callbacks below fire on the
    // change.
    const int32_t previousLoop = currentLoop;
    const bool wasComplete = complete;
    currentLoop = loopIndex;
    position = t;
    rendered = true;
    complete = t >= full;

    Show(shown, Eased(shown), loopIndex);
    if (killed) return;
    if (onUpdate) {
        onUpdate();
        if (killed) return;
    }
    // A step that passes several boundaries calls this once, and a step backwards not at all. The
    // end of the final loop is reported separately below, because the index does not rise there.
    if (loopIndex > previousLoop && onStepComplete) {
        onStepComplete();
        if (killed) return;
    }
    if (complete && !wasComplete) {
        if (onStepComplete) onStepComplete();
        if (killed) return;
        if (onComplete) onComplete();
    }
}

void TweenCore::RenderAt(double t) {
    // Position starts at 0, so without the rendered flag a first render at 0 would be skipped.
    if (rendered && t == position) return;
    Render(t);
}

void TweenCore::Advance(double seconds) {
    if (killed) return;
    if (TargetLost()) {
        Kill(true);
        return;
    }
    if (!playing) return;
    elapsed += seconds * timeScale;
    if (elapsed + kTimeEpsilon < delay) return;
    // Time beyond the delay is not lost: a delay of 0.5 with 0.6 elapsed renders at 0.1.
    Render(elapsed - delay);
    // The flag is read after the callbacks, so a tween that on-complete has restarted keeps
    // playing.
    if (killed || !complete) return;
    playing = false;
    elapsed = delay + FullDuration();
    if (autoKill) Kill(true);
}

void TweenCore::CompleteNow() {
    if (killed) return;
    // In loop 4 this sets five loops, which gives Render a finite end to land on.
    if (loops < 0) loops = currentLoop + 1;  // infinite loops end with the current one
    const double full = FullDuration();
    Render(full);
    elapsed = delay + full;
    playing = false;
}

void TweenCore::Kill(bool notify) {
    if (killed) return;
    // Set before anything is called, so a kill from inside the callbacks returns at once and
    // on-kill runs no more than once.
    killed = true;
    playing = false;
    Killed(notify);
    if (notify && onKill) onKill();
}

namespace {

// a * (1 - f) + b * f rather than a + (b - a) * f: exact at both ends.
float Blend(float a, float b, float f) { return a * (1.0f - f) + b * f; }
Vector2 Blend(Vector2 a, Vector2 b, float f) { return {Blend(a.x, b.x, f), Blend(a.y, b.y, f)}; }
Vector3 Blend(Vector3 a, Vector3 b, float f) { return {Blend(a.x, b.x, f), Blend(a.y, b.y, f), Blend(a.z, b.z, f)}; }
Color Blend(Color a, Color b, float f) {
    return {Blend(a.r, b.r, f), Blend(a.g, b.g, f), Blend(a.b, b.b, f), Blend(a.a, b.a, f)};
}
// Whole numbers round half to even, as the game's arithmetic does.
int32_t Blend(int32_t a, int32_t b, float f) {
    // A double holds every int32_t exactly, while a float would lose units above 16,777,216.
    double value = static_cast<double>(a) * (1.0 - f) + static_cast<double>(b) * f;
    return MathUtil::TruncateToInt32(MathUtil::Round(value));
}

// The shift for a later incremental loop: from 2 to 5, loop 2 is moved by 6 and runs from 8 to 11.
// Integers stay integers to avoid float rounding.
template <class T>
T LoopOffset(T start, T end, int32_t loopIndex) {
    if constexpr (std::is_same_v<T, int32_t>) {
        return (end - start) * loopIndex;
    } else {
        return (end - start) * static_cast<float>(loopIndex);
    }
}

// Runs a value between two ends. Until `captured` is set, the start is still to be read; `given`
// keeps the caller's value unchanged, so relative ends can be worked out from it again.
template <class T>
class ValueTween final : public TweenCore {
public:
    ValueTween(TweenGetter<T> getter, TweenSetter<T> setter, T end, double duration)
        : getter(std::move(getter)), setter(std::move(setter)), given(end), end(end), duration(duration) {}
    ValueTween(TweenSetter<T> setter, T start, T end, double duration)
        : setter(std::move(setter)), given(end), start(start), end(end), duration(duration), captured(true) {}

    double LoopDuration() const override { return duration; }

    void Begin() override {
        // Values given by FromTo or fixed by MakeFrom must not be read again here.
        if (captured) return;
        captured = true;
        if (getter) start = getter();
        end = relative ? start + given : given;
    }

    void MakeRelative() override {
        relative = true;
        // With the start not yet known, Begin adds the offset instead. A tween already turned
        // round by MakeFrom keeps its values, so the order of the two settings matters.
        if (captured && !from) end = start + given;
    }

    // Works once, and only before the first render. With known ends it swaps them; otherwise it
    // reads the current value now: at 3 with a given 5 it runs from 5 to 3, or from 8 to 3 when
    // relative.
    void MakeFrom() override {
        if (begun || from) return;
        from = true;
        if (captured) {
            std::swap(start, end);
        } else {
            T now = getter ? getter() : given;
            start = relative ? now + given : given;
            end = now;
            // Stops Begin from reading back the value written just below as if it were the
            // original.
            captured = true;
        }
        if (!TargetLost() && setter) setter(start);
    }

    void Show(double, float eased, int32_t loopIndex) override {
        if (TargetLost() || !setter) return;
        T a = start;
        T b = end;
        if (loopType == LoopType::Incremental && loopIndex > 0) {
            T offset = LoopOffset(start, end, loopIndex);
            a = a + offset;
            b = b + offset;
        }
        setter(Blend(a, b, eased));
    }

private:
    TweenGetter<T> getter;
    TweenSetter<T> setter;
    T given;
    T start{};
    T end;
    double duration;
    bool captured = false;
    bool relative = false;
    bool from = false;
};

// Time passing with nothing to write: a delayed call.
class IntervalTween final : public TweenCore {
public:
    explicit IntervalTween(double duration) : duration(duration) { ease = Ease::Linear; }
    double LoopDuration() const override { return duration; }
    void Show(double, float, int32_t) override {}

private:
    double duration;
};

}  // namespace
}  // namespace detail

// ---- Handles ------------------------------------------------------------------------------------

namespace {

// Whether a fixed-step tween may exist, so the fixed steps skip the list when none does.
bool anyFixedTween = false;

detail::TweenCore* Live(const std::shared_ptr<detail::TweenCore>& core) {
    return core && !core->killed ? core.get() : nullptr;
}

// A jump shows a place without calling the callbacks a sequence passes on the way.
void Jump(detail::TweenCore& core, double t) {
    core.jumping = true;
    core.Render(t);
    core.jumping = false;
}

// The pointer is taken by value so that the coroutine keeps the core alive while it waits, even if
// the handle is gone.
Task<void> WaitForEnd(std::shared_ptr<detail::TweenCore> core) {
    // A named awaiter: g++ 12 destroys a temporary one holding a capturing lambda twice.
    WaitUntil ended([core] { return !core || core->killed || core->complete; });
    co_await ended;
}

}  // namespace

bool TweenHandle::IsActive() const { return Live(core) != nullptr; }

bool TweenHandle::IsPlaying() const {
    auto* c = Live(core);
    // During the callbacks of the last step `playing` is still set, so completion is tested too.
    return c && c->playing && !c->complete;
}

// Reads the core even when killed, so a tween that auto-kill ended still reports that it
// completed.
bool TweenHandle::IsComplete() const { return core && core->complete; }

double TweenHandle::Elapsed() const {
    if (!core || !core->rendered) return 0.0;
    return core->position;
}

int32_t TweenHandle::CompletedLoops() const {
    if (!core) return 0;
    // The index stays on the last loop at the end: three finished loops leave it at 2, so the
    // count comes from the setting.
    return core->complete ? std::max(core->loops, 1) : core->currentLoop;
}

double TweenHandle::Duration(bool includeLoops) const {
    if (!core) return 0.0;
    return includeLoops ? core->FullDuration() : core->LoopDuration();
}

void TweenHandle::Play() const {
    auto* c = Live(core);
    if (c && !c->nested && !c->complete) c->playing = true;
}

void TweenHandle::Pause() const {
    auto* c = Live(core);
    if (c && !c->nested) c->playing = false;
}

void TweenHandle::Restart(bool includeDelay) const {
    auto* c = Live(core);
    if (!c || c->nested) return;
    c->elapsed = includeDelay ? 0.0 : c->delay;
    c->complete = false;
    c->playing = true;
    // A tween that has not begun has written nothing yet, and a jump would read its start value
    // before the delay is over.
    if (c->begun) Jump(*c, 0.0);
}

void TweenHandle::Rewind() const {
    auto* c = Live(core);
    if (!c || c->nested) return;
    c->elapsed = 0.0;
    c->playing = false;
    if (c->begun) Jump(*c, 0.0);
}

void TweenHandle::Goto(double seconds, bool andPlay) const {
    auto* c = Live(core);
    if (!c || c->nested) return;
    double t = std::clamp(seconds, 0.0, c->FullDuration());
    c->elapsed = c->delay + t;
    // Unlike Restart, this begins a tween still in its delay, reading its start value now.
    Jump(*c, t);
    if (c->killed) return;
    c->playing = andPlay && !c->complete;
    // Arriving at the end by a jump kills the tween just as playing there would.
    if (c->complete && c->autoKill) c->Kill(true);
}

void TweenHandle::Complete() const {
    auto* c = Live(core);
    if (!c) return;
    c->CompleteNow();
    // A nested tween is left alive for its sequence.
    if (!c->killed && !c->nested && c->autoKill) c->Kill(true);
}

void TweenHandle::Kill(bool complete) const {
    auto* c = Live(core);
    if (!c) return;
    if (complete) c->CompleteNow();
    c->Kill(true);
}

Task<void> TweenHandle::WaitForCompletion() const { return WaitForEnd(core); }
Task<void> TweenHandle::AsTask() const { return WaitForEnd(core); }

void TweenHandle::SetEaseOf(Ease ease) const {
    if (!core) return;
    core->ease = ease;
    // Eased prefers a custom ease, so an old one would hide the new setting.
    core->customEase = nullptr;
}
void TweenHandle::SetEaseOf(EaseFunction ease) const {
    if (core) core->customEase = std::move(ease);
}
void TweenHandle::SetDelayOf(float seconds) const {
    if (core) core->delay = detail::SafeSeconds(seconds);
}
void TweenHandle::SetLoopsOf(int32_t loops, LoopType type) const {
    if (!core) return;
    // Any negative count means endless, and 0 counts as one loop.
    core->loops = loops < 0 ? -1 : std::max(loops, 1);
    core->loopType = type;
}
void TweenHandle::SetAutoKillOf(bool autoKill) const {
    if (core) core->autoKill = autoKill;
}
void TweenHandle::SetUpdateOf(TweenUpdate update) const {
    if (!core) return;
    core->update = update;
    if (update == TweenUpdate::Fixed) anyFixedTween = true;
}
void TweenHandle::SetTimeScaleOf(float scale) const {
    // Zero, negative, NaN and infinite scales all freeze the tween.
    if (core) core->timeScale = scale > 0.0f && std::isfinite(scale) ? scale : 0.0f;
}
void TweenHandle::SetTargetOf(Object* target) const {
    if (!core) return;
    // Remembers that a target was set, which tells a destroyed target from none at all.
    core->bound = target != nullptr;
    core->target = target;
}
void TweenHandle::SetRelativeOf() const {
    if (core) core->MakeRelative();
}
void TweenHandle::FromOf() const {
    if (core) core->MakeFrom();
}
void TweenHandle::OnStartOf(std::function<void()> callback) const {
    if (core) core->onStart = std::move(callback);
}
void TweenHandle::OnUpdateOf(std::function<void()> callback) const {
    if (core) core->onUpdate = std::move(callback);
}
void TweenHandle::OnStepCompleteOf(std::function<void()> callback) const {
    if (core) core->onStepComplete = std::move(callback);
}
void TweenHandle::OnCompleteOf(std::function<void()> callback) const {
    if (core) core->onComplete = std::move(callback);
}
void TweenHandle::OnKillOf(std::function<void()> callback) const {
    if (core) core->onKill = std::move(callback);
}

// ---- Manager ------------------------------------------------------------------------------------

namespace {

// Shares ownership of the tweens, so one runs on after its last handle is dropped. The order is
// the order of creation.
std::vector<std::shared_ptr<detail::TweenCore>> running;

bool Driven(const detail::TweenCore& core) { return !core.killed && !core.nested; }

// Advances the tweens of one clock. Tweens made meanwhile wait for the next pass; the list is copied
// per entry because a callback may add tweens and so move it.
void AdvanceAll(bool fixedStep) {
    if (fixedStep && !anyFixedTween) return;
    const size_t count = running.size();
    // The size is tested again because a callback can also shrink the list, through a bulk kill or
    // a reset.
    for (size_t i = 0; i < count && i < running.size(); ++i) {
        std::shared_ptr<detail::TweenCore> core = running[i];
        if (!Driven(*core) || (core->update == TweenUpdate::Fixed) != fixedStep) continue;
        core->Advance(core->update == TweenUpdate::Unscaled ? Time::UnscaledDeltaTime() : Time::DeltaTime());
    }
    bool fixedLeft = false;
    std::erase_if(running, [&fixedLeft](const auto& core) {
        if (!Driven(*core)) return true;
        fixedLeft = fixedLeft || core->update == TweenUpdate::Fixed;
        return false;
    });
    // Counted over the whole list after either pass, so the flag drops once the last fixed tween
    // has gone.
    anyFixedTween = fixedLeft;
}

// Matches the bound object itself or the game object of a bound component, but not the reverse:
// asking for a component does not find tweens bound to its game object.
bool BoundTo(const detail::TweenCore& core, const Object& target) {
    const Object* bound = core.target.Get();
    if (!bound) return false;
    if (bound == &target) return true;
    auto* component = dynamic_cast<const Component*>(bound);
    return component && &component->GetGameObject() == &target;
}

template <class Match>
int32_t KillMatching(Match match, bool complete) {
    auto snapshot = running;  // completing calls back, and a callback may add or kill tweens
    int32_t killed = 0;
    for (const auto& core : snapshot) {
        // Tested at each entry, since completing an earlier one may have killed this one; such
        // tweens are not counted.
        if (!Driven(*core) || !match(*core)) continue;
        Tween(core).Kill(complete);
        ++killed;
    }
    std::erase_if(running, [](const auto& core) { return !Driven(*core); });
    return killed;
}

}  // namespace

void TweenManager::RunUpdate() { AdvanceAll(false); }
void TweenManager::RunFixedUpdate() { AdvanceAll(true); }

void TweenManager::Add(std::shared_ptr<detail::TweenCore> core) { running.push_back(std::move(core)); }

int32_t TweenManager::Kill(const Object& target, bool complete) {
    return KillMatching([&target](const detail::TweenCore& core) { return BoundTo(core, target); }, complete);
}

int32_t TweenManager::KillAll(bool complete) {
    return KillMatching([](const detail::TweenCore&) { return true; }, complete);
}

bool TweenManager::IsTweening(const Object& target) {
    return std::any_of(running.begin(), running.end(),
                       [&target](const auto& core) { return Driven(*core) && BoundTo(*core, target); });
}

int32_t TweenManager::ActiveCount() {
    return static_cast<int32_t>(
        std::count_if(running.begin(), running.end(), [](const auto& core) { return Driven(*core); }));
}

void TweenManager::Reset() {
    // The list is emptied before anything is killed or destroyed. A moved-from vector has no
    // promised content, hence the clear.
    auto dropped = std::move(running);
    running.clear();
    anyFixedTween = false;
    for (const auto& core : dropped) core->Kill(false);
}

// ---- Factories ----------------------------------------------------------------------------------

namespace tweens {

// T is deduced from `end` alone, so lambdas can be passed for the getter and setter. The getter is
// not called here.
template <Tweenable T>
Tween To(TweenGetter<T> getter, TweenSetter<T> setter, T end, float duration) {
    auto core = std::make_shared<detail::ValueTween<T>>(std::move(getter), std::move(setter), end,
                                                        detail::SafeSeconds(duration));
    TweenManager::Add(core);
    return Tween(core);
}

template <Tweenable T>
Tween FromTo(TweenSetter<T> setter, T start, T end, float duration) {
    auto core = std::make_shared<detail::ValueTween<T>>(std::move(setter), start, end, detail::SafeSeconds(duration));
    TweenManager::Add(core);
    return Tween(core);
}

// The template bodies live in this source, so each type that Tweenable admits needs an
// instantiation here, or its callers fail to link.
#define ENGINE_TWEENABLE(T)                                                    \
    template Tween To<T>(TweenGetter<T>, TweenSetter<T>, T, float);            \
    template Tween FromTo<T>(TweenSetter<T>, T, T, float);
ENGINE_TWEENABLE(float)
ENGINE_TWEENABLE(int32_t)
ENGINE_TWEENABLE(Vector2)
ENGINE_TWEENABLE(Vector3)
ENGINE_TWEENABLE(Color)
#undef ENGINE_TWEENABLE

Tween DelayedCall(float delay, std::function<void()> callback, TweenUpdate update) {
    // The wait is the tween's duration, not its delay, so finishing it calls the callback. Even a
    // wait of 0 calls back from a later pass, not from here.
    auto core = std::make_shared<detail::IntervalTween>(detail::SafeSeconds(delay));
    core->onComplete = std::move(callback);
    core->update = update;
    TweenManager::Add(core);
    return Tween(core);
}

}  // namespace tweens

}  // namespace engine
