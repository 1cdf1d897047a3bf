/*
 * Keeps the keyboard and touch state of the current frame in file-level variables and, beside it,
 * a list of the single changes in arrival order. A host calls BeginFrame first, which ages the
 * last frame's state, and then SetKey and FeedTouch. Those two update the state for polling and
 * append to the list, which TakeEvents hands over. The state merges what happened within a frame,
 * while the list keeps each step with its own time.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <bitset>
#include <vector>

#include "engine/core/Logger.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
constexpr std::size_t kKeyCount = static_cast<std::size_t>(KeyCode::Count);
std::bitset<kKeyCount> held;
std::bitset<kKeyCount> pressed;
std::bitset<kKeyCount> released;

struct TouchState {
    Touch touch;
    // Lifted in the frame it went down: it turns ended (or cancelled) at the next frame.
    bool endPending = false;
    TouchPhase endPhase = TouchPhase::Ended;
};
std::vector<TouchState> touches;
// Room for ten live fingers plus as many that left this frame; more in one frame are dropped.
constexpr std::size_t kMaxTouchEntries = 2 * Input::kMaxTouches;

// Drained once a frame by the action system; bounded so that a host that never drains stays small.
std::vector<InputEvent> events;
constexpr std::size_t kMaxEvents = 1024;
bool eventsOverflowed = false;

// The sign test comes first because a negative code cast to size_t would turn huge; it also rules
// out None.
bool Valid(KeyCode key) { return static_cast<int32_t>(key) > 0 && static_cast<std::size_t>(key) < kKeyCount; }
bool HasLeft(const TouchState& t) {
    return t.endPending || t.touch.phase == TouchPhase::Ended || t.touch.phase == TouchPhase::Canceled;
}

void Record(const InputEvent& event) {
    if (events.size() >= kMaxEvents) {
        if (!eventsOverflowed) Logger::Warning("input: too many events in one frame; later ones are dropped");
        eventsOverflowed = true;
        return;
    }
    events.push_back(event);
}
}  // namespace

bool Input::GetKey(KeyCode key) { return Valid(key) && held[static_cast<std::size_t>(key)]; }
bool Input::GetKeyDown(KeyCode key) { return Valid(key) && pressed[static_cast<std::size_t>(key)]; }
bool Input::GetKeyUp(KeyCode key) { return Valid(key) && released[static_cast<std::size_t>(key)]; }
bool Input::AnyKeyDown() { return pressed.any(); }

KeyCode Input::FirstKeyHeld() {
    if (held.none()) return KeyCode::None;
    for (std::size_t i = 1; i < kKeyCount; ++i)
        if (held[i]) return static_cast<KeyCode>(i);
    return KeyCode::None;
}

int32_t Input::TouchCount() { return static_cast<int32_t>(touches.size()); }

Touch Input::GetTouch(int32_t index) {
    // An index out of range yields a default Touch, which reads as finger 0 in phase Began, so
    // compare with TouchCount first.
    if (index < 0 || index >= TouchCount()) return {};
    return touches[static_cast<std::size_t>(index)].touch;
}

void Input::BeginFrame() {
    pressed.reset();
    released.reset();
    // Must run before the loop below: a pending end turned into Ended first would be erased here
    // and its frame would never show it.
    std::erase_if(touches, [](const TouchState& t) {
        return t.touch.phase == TouchPhase::Ended || t.touch.phase == TouchPhase::Canceled;
    });
    for (TouchState& state : touches) {
        state.touch.phase = state.endPending ? state.endPhase : TouchPhase::Stationary;
        state.endPending = false;
        state.touch.deltaPosition = {};
    }
}

void Input::FeedTouch(int32_t fingerId, TouchPhase phase, Vector2 position, double time) {
    if (phase == TouchPhase::Stationary) return;
    auto it = std::find_if(touches.begin(), touches.end(),
                           [&](const TouchState& t) { return t.touch.fingerId == fingerId && !HasLeft(t); });
    if (it == touches.end()) {
        if (phase != TouchPhase::Began || touches.size() >= kMaxTouchEntries) return;
        auto live = std::count_if(touches.begin(), touches.end(), [](const TouchState& t) { return !HasLeft(t); });
        if (live >= kMaxTouches) return;
        touches.push_back({{fingerId, position, {}, TouchPhase::Began, time}});
        Record({InputEvent::Kind::Touch, true, KeyCode::None, fingerId, TouchPhase::Began, position, time});
        return;
    }
    // A second "began" for a finger already down is only a move.
    if (phase == TouchPhase::Began) phase = TouchPhase::Moved;
    Touch& touch = it->touch;
    // Sums the moves of one frame: x going 10, 14, 19 gives 4 + 5 = 9.
    touch.deltaPosition = touch.deltaPosition + (position - touch.position);
    touch.position = position;
    touch.time = time;
    bool ends = phase == TouchPhase::Ended || phase == TouchPhase::Canceled;
    // Only the polled phase is held back here; the event recorded below carries the end at once.
    if (touch.phase == TouchPhase::Began) {
        // It stays "began" for the rest of this frame.
        if (ends) {
            it->endPending = true;
            it->endPhase = phase;
        }
    } else {
        touch.phase = phase;
    }
    Record({InputEvent::Kind::Touch, !ends, KeyCode::None, fingerId, phase, position, time});
}

void Input::TakeEvents(std::vector<InputEvent>& into) {
    into.clear();
    // The swap leaves the caller's emptied buffer here, so both vectors keep their capacity from
    // frame to frame.
    into.swap(events);
    eventsOverflowed = false;
}

void Input::SetKey(KeyCode key, bool down) { SetKey(key, down, Time::RealtimeSinceStartupAsDouble()); }

void Input::SetKey(KeyCode key, bool down, double time) {
    if (!Valid(key)) return;
    auto index = static_cast<std::size_t>(key);
    // Key repeats stop here, so GetKeyDown is true only in the frame of the real press.
    if (held[index] == down) return;
    if (down) pressed[index] = true;
    else released[index] = true;
    held[index] = down;
    Record({InputEvent::Kind::Key, down, key, 0, TouchPhase::Began, {}, time});
}

void Input::Reset() {
    held.reset();
    touches.clear();
    events.clear();
    eventsOverflowed = false;
    // Clears the pressed and released bits, which the lines above leave alone.
    BeginFrame();
}

}  // namespace engine
