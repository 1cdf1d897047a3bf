/*
 * Plays a list of tweens and callbacks along one timeline, driven like a single tween. The handle
 * methods at the end check a request and turn it into a start time, and Add stores it as an item
 * and grows the duration. While playing, Show receives a loop and a time in it, settles any change
 * of loop, and lets Move carry the timeline from the time last shown to the new one. shownLoop and
 * shownTime are the memory between these calls, and Rewind resets both. All adding has to be done
 * before the sequence begins.
 */
#include "engine/anim/Sequence.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/anim/TweenCore.h"
#include "engine/core/Logger.h"

namespace engine {

namespace detail {
namespace {

class SequenceCore final : public TweenCore {
public:
    struct Item {
        double start;
        std::shared_ptr<TweenCore> tween;  // or else a callback
        std::function<void()> callback;
    };

    SequenceCore() { ease = Ease::Linear; }

    double LoopDuration() const override { return duration; }

    void Show(double loopTime, float eased, int32_t loopIndex) override {
        // A linear sequence uses its time as it is: the float progress would move every step off its time.
        double to = (ease == Ease::Linear && !customEase) ? loopTime : eased * duration;
        bool fire = !jumping;
        if (jumping && loopIndex == 0 && to <= 0.0) {
            // Back to before the start: what sits at time 0 (callbacks too) runs again when played.
            Rewind();
            shownLoop = 0;
            return;
        }
        if (loopIndex < shownLoop) {
            // A jump back (restart, rewind, goto): replay from the start without callbacks.
            Rewind();
            shownLoop = loopIndex;
            fire = false;
            if (IsBackwardLoop(loopIndex)) {
                // A backward loop begins at the end, so every tween is first shown there; the last
                // Move then goes back from `duration` to `to`.
                Move(-1.0, duration, false);
                shownTime = duration;
            }
        } else if (loopIndex > shownLoop) {
            // Finishes the old loop before entering the new one. With yoyo and a duration of 2,
            // going from 1.8 in loop 0 to 1.9 in loop 1 moves 1.8 to 2.0 here and 2.0 to 1.9
            // below, so a callback at 1.95 fires once each way.
            if (shownLoop >= 0) Move(shownTime, IsBackwardLoop(shownLoop) ? 0.0 : duration, fire);
            // A callback fired by that move may have killed the sequence.
            if (killed) return;
            if (shownLoop < 0 || loopType != LoopType::Yoyo) {
                if (shownLoop >= 0) Rewind();
                shownTime = -1.0;
            } else {
                // Yoyo turns round where the old loop ended, without a rewind.
                shownTime = IsBackwardLoop(loopIndex) ? duration : 0.0;
            }
            shownLoop = loopIndex;
        }
        Move(shownTime, to, fire);
        shownTime = to;
    }

    void Killed(bool notify) override {
        for (const Item& item : items)
            if (item.tween) item.tween->Kill(notify);
    }

    // A tween with a delay of 0.5 added at 2 starts at 2.5; with a full duration of 1 it ends at
    // 3.5, and the timeline grows to that if it was shorter.
    void Add(double start, std::shared_ptr<TweenCore> tween, std::function<void()> callback) {
        double end = start;
        if (tween) {
            start += tween->delay;  // a nested tween's delay is its place on the timeline
            tween->delay = 0.0;
            if (tween->HasInfiniteLoops()) {
                Logger::Warning("tween: an infinitely looping tween in a sequence plays one loop");
                // Must come before FullDuration is read below, so that the end is a finite time.
                tween->loops = 1;
            }
            tween->nested = true;
            end = start + tween->FullDuration();
        }
        // Join uses this time, so a joined tween lines up with the last item after its delay.
        // Callbacks set it too.
        lastStart = start;
        duration = std::max(duration, end);
        items.push_back({start, std::move(tween), std::move(callback)});
    }

    double duration = 0.0;
    double lastStart = 0.0;

private:
    bool IsBackwardLoop(int32_t loop) const { return loopType == LoopType::Yoyo && loop % 2 == 1; }

    // Every tween shown so far back to its start, last added first.
    void Rewind() {
        for (auto it = items.rbegin(); it != items.rend(); ++it)
            if (it->tween && it->tween->rendered) Show(*it->tween, 0.0, false);
        // Means that nothing is shown. Show sets shownLoop again after each rewind.
        shownLoop = -1;
        shownTime = -1.0;
    }

    // Moves the timeline from `from` to `to` (-1 stands before the start, so callbacks at 0 fire).
    void Move(double from, double to, bool fire) {
        if (to >= from) {
            for (size_t i = 0; i < items.size() && !killed; ++i) {
                const Item& item = items[i];
                if (!item.tween) {
                    // The range leaves out `from` and takes in `to`: a callback at 1.0 fires on
                    // the step from 0.9 to 1.0 and not again on the step from 1.0 to 1.1.
                    if (fire && item.start > from + kTimeEpsilon && item.start <= to + kTimeEpsilon) item.callback();
                } else if (to + kTimeEpsilon >= item.start) {
                    // Finished tweens are shown again too, clamped to their end, which keeps the
                    // order of adding decisive for a shared value.
                    Show(*item.tween, to - item.start, fire);
                }
            }
            return;
        }
        for (size_t i = items.size(); i-- > 0 && !killed;) {
            const Item& item = items[i];
            if (!item.tween) {
                // Backward the range takes in `to` and leaves out `from`, so a callback exactly at
                // the turn of a yoyo is not repeated.
                if (fire && item.start >= to - kTimeEpsilon && item.start < from - kTimeEpsilon) item.callback();
            } else if (item.tween->rendered) {
                // A tween that starts after `to` gets a negative time here, which Show clamps to
                // 0, its start value.
                Show(*item.tween, to - item.start, fire);
            }
        }
    }

    // A nested tween at `t` on its own time; a nested sequence fires its callbacks only when this one does.
    static void Show(TweenCore& tween, double t, bool fire) {
        tween.jumping = !fire;
        tween.RenderAt(std::clamp(t, 0.0, tween.FullDuration()));
        tween.jumping = false;
    }

    // Nothing can be added once the sequence runs, so callbacks never see this change under them.
    std::vector<Item> items;
    int32_t shownLoop = -1;
    double shownTime = -1.0;
};

}  // namespace
}  // namespace detail

namespace {
// The cast is unchecked. It relies on the constructor that takes a core being private to
// NewSequence, which makes a SequenceCore. A null core stays null.
detail::SequenceCore* SequenceOf(const std::shared_ptr<detail::TweenCore>& core) {
    return static_cast<detail::SequenceCore*>(core.get());
}
}  // namespace

bool Sequence::Insert(double seconds, const TweenHandle& tween, const char* operation) {
    auto* sequence = SequenceOf(core);
    if (!sequence || sequence->killed) return false;
    auto refuse = [operation](const char* why) {
        Logger::Error(std::string("tween: ") + operation + " refused: " + why);
        return false;
    };
    // Move holds references into `items` while callbacks run, and growing the list at that moment
    // could leave them dangling.
    if (sequence->begun) return refuse("the sequence already started");
    const auto& child = tween.core;
    if (!child || child->killed) return refuse("the tween is empty or killed");
    if (child == core) return refuse("a sequence cannot hold itself");
    if (child->nested) return refuse("the tween is already in a sequence");
    if (child->begun) return refuse("the tween already started");
    sequence->Add(std::max(seconds, 0.0), child, nullptr);
    return true;
}

Sequence& Sequence::Append(const TweenHandle& tween) {
    if (core) Insert(SequenceOf(core)->duration, tween, "Append");
    return *this;
}

Sequence& Sequence::Join(const TweenHandle& tween) {
    if (core) Insert(SequenceOf(core)->lastStart, tween, "Join");
    return *this;
}

Sequence& Sequence::Insert(float seconds, const TweenHandle& tween) {
    Insert(static_cast<double>(seconds), tween, "Insert");
    return *this;
}

void Sequence::InsertCallback(double seconds, std::function<void()> callback, const char* operation) {
    auto* sequence = SequenceOf(core);
    // An empty callback is dropped here because Move calls the stored one without testing it.
    if (!sequence || sequence->killed || !callback) return;
    if (sequence->begun) {
        Logger::Error(std::string("tween: ") + operation + " refused: the sequence already started");
        return;
    }
    sequence->Add(std::max(seconds, 0.0), nullptr, std::move(callback));
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (core) InsertCallback(SequenceOf(core)->duration, std::move(callback), "AppendCallback");
    return *this;
}

Sequence& Sequence::InsertCallback(float seconds, std::function<void()> callback) {
    InsertCallback(static_cast<double>(seconds), std::move(callback), "InsertCallback");
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    auto* sequence = SequenceOf(core);
    // A gap is only extra duration, not an item: 2.0 plus 0.5 makes the next Append start at 2.5,
    // while Join still uses the last item's start.
    if (sequence && !sequence->killed && !sequence->begun && seconds > 0.0f) sequence->duration += seconds;
    return *this;
}

namespace tweens {

Sequence NewSequence() {
    auto core = std::make_shared<detail::SequenceCore>();
    TweenManager::Add(core);
    return Sequence(core);
}

}  // namespace tweens

}  // namespace engine
