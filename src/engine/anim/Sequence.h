#pragma once

#include <functional>
#include <memory>

#include "engine/anim/Tween.h"

namespace engine {

class Sequence;
namespace tweens {
// An empty sequence, playing.
Sequence NewSequence();
}  // namespace tweens

// A timeline of tweens, callbacks and gaps, played as one tween: it loops, eases (linear by default),
// pauses and dies as a whole. Build it before its first update; a tween added to it is driven by it
// alone from then on (its own delay moves its place, its own update type and time scale are unused,
// infinite loops become one; set its loops before adding it). A nested tween's handle still reads its
// state and can kill it, but playing, pausing and jumping belong to the sequence.
//
// Going forward, tweens are shown in the order they were added, so of two tweens on one value the
// later added wins; going backward (yoyo) the order reverses. On a restart loop every tween is put
// back to its start value, last added first, so the first added sets the value.
class Sequence : public TweenSettings<Sequence> {
public:
    Sequence() = default;

    // At the end of the timeline. A tween that already started, is in a sequence, or is this sequence
    // is refused with a log line.
    Sequence& Append(const TweenHandle& tween);
    // At the same time as the last tween appended, joined or inserted.
    Sequence& Join(const TweenHandle& tween);
    // At `seconds` from the sequence's start; the timeline grows to hold it.
    Sequence& Insert(float seconds, const TweenHandle& tween);
    // Called when the sequence passes this point, in either direction.
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float seconds, std::function<void()> callback);
    // A gap at the end of the timeline.
    Sequence& AppendInterval(float seconds);

    // The same sequence, as a plain tween handle.
    Tween AsTween() const { return Tween(core); }

private:
    friend Sequence tweens::NewSequence();
    explicit Sequence(std::shared_ptr<detail::TweenCore> core) : TweenSettings(std::move(core)) {}
    bool Insert(double seconds, const TweenHandle& tween, const char* operation);
    void InsertCallback(double seconds, std::function<void()> callback, const char* operation);
};

}  // namespace engine
