#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Host.h"
#include "engine/input/Input.h"
#include "engine/render/RecordingRenderer.h"

namespace engine {

class GameObject;

// A host for tests: frames of a fixed length on a virtual clock; it never sleeps.
class TestHost : public Host {
public:
    explicit TestHost(double frameSeconds = 1.0 / 60.0);
    ~TestHost() override;

    void Step(int32_t frames = 1);
    // Steps whole frames until at least `seconds` of virtual time have passed.
    void StepSeconds(double seconds);
    // Steps until `done` holds or `maxFrames` have run; true when it held.
    template <class Predicate>
    bool StepUntil(Predicate done, int32_t maxFrames = 10000) {
        for (int32_t i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            Step();
        }
        return done();
    }

    double FrameSeconds() const { return frameSeconds; }
    void SetFrameSeconds(double seconds) { frameSeconds = seconds; }
    // The virtual clock, in seconds since the host was made.
    static double Now();

    // Key presses delivered with the next frame's events.
    void PressKey(KeyCode key);
    void ReleaseKey(KeyCode key);
    void TapKey(KeyCode key);

    // Touches at screen points (pixels, origin at the bottom left), delivered with the next frame's
    // events like keys. A tap goes down and up in one frame: the touch reads as began in that frame
    // and ended in the next, and a press action starts and cancels in that one frame.
    void PressTouch(Vector2 point, int32_t fingerId = 0);
    void MoveTouch(Vector2 point, int32_t fingerId = 0);
    void ReleaseTouch(Vector2 point, int32_t fingerId = 0);
    void CancelTouch(Vector2 point, int32_t fingerId = 0);
    void Tap(Vector2 point, int32_t fingerId = 0);
    // Runs the whole gesture: down at `from` (one frame), `steps` frames of even moves to `to`, then up
    // at `to` (one more frame); steps + 2 frames in all.
    void Drag(Vector2 from, Vector2 to, int32_t steps = 5, int32_t fingerId = 0);
    void Pause(bool paused) { NotifyPause(paused); }
    void Focus(bool focused) { NotifyFocus(focused); }

    // ---- The UI as a person sees it ----
    // Every frame is drawn into this recorder.
    const RecordingRenderer& Recorder() const { return recorder; }
    // An object by path, its first part naming a root object: "Canvas/Panel/OK". Null when absent.
    static GameObject* FindObject(std::string_view path);
    // The object's rect on the screen (the bounds of its corners), in pixels; empty without a rect.
    static Rect ScreenRect(const GameObject& object);
    static Vector2 ScreenCentre(const GameObject& object);
    // A finger event delivered with the next frame's events.
    void QueueTouch(int32_t fingerId, TouchPhase phase, Vector2 position);
    // Each of these steps the frames it needs and is false when the object is not found.
    // Press: finger down on the object's centre (one frame). Release: up there (one frame).
    bool Press(std::string_view path, int32_t fingerId = 0);
    bool Release(std::string_view path, int32_t fingerId = 0);
    // Down and up on the centre, a frame each: a click.
    bool Tap(std::string_view path, int32_t fingerId = 0);
    // Down on the centre, `steps` moves of `delta / steps` (a frame each), then up.
    bool Drag(std::string_view path, Vector2 delta, int32_t steps = 5, int32_t fingerId = 0);
    // The text of the object's Text component ("" when none), its active flag in the hierarchy,
    // its world position.
    static std::string TextOf(std::string_view path);
    static bool IsActive(std::string_view path);
    static Vector3 PositionOf(std::string_view path);

protected:
    void PollEvents() override;
    void Render() override;

private:
    double frameSeconds;
    struct QueuedEvent {
        bool isTouch;
        KeyCode key;
        bool down;
        int32_t fingerId;
        TouchPhase phase;
        Vector2 point;
    };
    std::vector<QueuedEvent> queued;
    RecordingRenderer recorder;
};

}  // namespace engine
