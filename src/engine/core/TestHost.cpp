/*
 * Runs the engine on a clock that moves only when a test steps it, feeds in queued input, and
 * finds objects by path so tests can act on them and read them. Gestures append to one queue,
 * which the next frame drains into Input; Step advances the clock and runs that frame. The clock,
 * audio mixing mode and inline decoding are process-wide, so the constructor sets them, the
 * destructor restores them, and hosts alive together would share them.
 */
#include "engine/core/TestHost.h"

#include <algorithm>

#include "engine/anim/UiEffects.h"
#include "engine/audio/AudioDecodeThread.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/ChildList.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasPass.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {
// Shared by all hosts and set back to 0 by each new one. It sits at file level because Time takes
// a plain function pointer, which cannot carry a host.
double virtualNow = 0.0;
double VirtualClock() { return virtualNow; }
}  // namespace

TestHost::TestHost(double frameSeconds) : frameSeconds(frameSeconds) {
    virtualNow = 0.0;
    Time::SetRealtimeSource(&VirtualClock);
    // The audio clock follows the virtual clock: each frame mixes exactly its length of audio.
    AudioMixer::SetManualMixing(true);
    // Decoding on the frame, so a test's frames are the same from run to run.
    audio::AudioDecodeThread::SetInline(true);
}

TestHost::~TestHost() {
    audio::AudioDecodeThread::SetInline(false);
    AudioMixer::SetManualMixing(false);
    Time::SetRealtimeSource(nullptr);
}

double TestHost::Now() { return virtualNow; }

void TestHost::Step(int32_t frames) {
    for (int32_t i = 0; i < frames; ++i) {
        // The clock moves before the frame runs, so the first frame at 1/60 already reads 1/60,
        // and input queued before it gets that stamp.
        virtualNow += frameSeconds;
        Frame(frameSeconds);
    }
}

void TestHost::StepSeconds(double seconds) {
    // The slack absorbs rounding in the summed frame times, which could otherwise cost an extra
    // frame. At 1/60 per frame, 0.05 s takes 3 frames and 0.04 s also takes 3, since 2 frames
    // reach only 0.033.
    double end = virtualNow + seconds - 1e-9;
    while (virtualNow < end) Step();
}

// The last three fields are fillers for keys: PollEvents reads them only when isTouch is set.
void TestHost::PressKey(KeyCode key) { queued.push_back({false, key, true, 0, TouchPhase::Began, {}}); }

void TestHost::ReleaseKey(KeyCode key) { queued.push_back({false, key, false, 0, TouchPhase::Began, {}}); }

void TestHost::TapKey(KeyCode key) {
    PressKey(key);
    ReleaseKey(key);
}

void TestHost::PressTouch(Vector2 point, int32_t fingerId) {
    queued.push_back({true, KeyCode::None, true, fingerId, TouchPhase::Began, point});
}

void TestHost::MoveTouch(Vector2 point, int32_t fingerId) {
    queued.push_back({true, KeyCode::None, true, fingerId, TouchPhase::Moved, point});
}

void TestHost::ReleaseTouch(Vector2 point, int32_t fingerId) {
    queued.push_back({true, KeyCode::None, false, fingerId, TouchPhase::Ended, point});
}

void TestHost::CancelTouch(Vector2 point, int32_t fingerId) {
    queued.push_back({true, KeyCode::None, false, fingerId, TouchPhase::Canceled, point});
}

void TestHost::Tap(Vector2 point, int32_t fingerId) {
    PressTouch(point, fingerId);
    ReleaseTouch(point, fingerId);
}

void TestHost::Drag(Vector2 from, Vector2 to, int32_t steps, int32_t fingerId) {
    PressTouch(from, fingerId);
    Step();
    // With no steps the loop would send no move at all; one step jumps straight to the end point.
    if (steps < 1) steps = 1;
    for (int32_t i = 1; i <= steps; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(steps);
        // The last move uses `to` itself, so rounding in the interpolation cannot leave it beside
        // the release point.
        MoveTouch(i == steps ? to : from + (to - from) * t, fingerId);
        Step();
    }
    ReleaseTouch(to, fingerId);
    Step();
}

void TestHost::PollEvents() {
    // A press and its release in one frame still count as a press this frame. Events are stamped with
    // the virtual clock at the start of the frame that delivers them.
    for (const QueuedEvent& event : queued) {
        // Touches are told apart by phase alone; `down` matters only for keys. Queue order is
        // kept, so a press queued before its release arrives first.
        if (event.isTouch) Input::FeedTouch(event.fingerId, event.phase, event.point, virtualNow);
        else Input::SetKey(event.key, event.down, virtualNow);
    }
    queued.clear();
}

void TestHost::Render() {
    // UI effects change the draws of the objects that carry them.
    EffectRenderer effects(recorder);
    CanvasPass::Render(effects);
}

// A path without a slash names a root itself. For "Canvas/Panel/OK" each root called "Canvas" is
// asked for "Panel/OK"; when one lacks it the search goes on, so roots may share a name.
GameObject* TestHost::FindObject(std::string_view path) {
    auto slash = path.find('/');
    std::string_view rootName = path.substr(0, slash);
    const ChildList& roots = World::Roots();
    for (int32_t i = 0; i < roots.Count(); ++i) {
        GameObject* root = roots.At(i);
        if (root->name != rootName) continue;
        if (slash == std::string_view::npos) return root;
        if (GameObject* found = root->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

Rect TestHost::ScreenRect(const GameObject& object) {
    auto* rect = RectTransformOf(object);
    if (!rect) return {};
    Vector3 corners[4];
    rect->GetWorldCorners(corners);
    Canvas* canvas = object.GetComponentInParent<Canvas>();
    // The corners are in world space, and the root canvas maps them to the screen. Without a
    // canvas above the object a default Affine is used instead.
    return MappedBounds(canvas ? canvas->RootCanvas()->WorldToScreen() : Affine{}, corners);
}

Vector2 TestHost::ScreenCentre(const GameObject& object) {
    Rect r = ScreenRect(object);
    return {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
}

void TestHost::QueueTouch(int32_t fingerId, TouchPhase phase, Vector2 position) {
    bool down = phase != TouchPhase::Ended && phase != TouchPhase::Canceled;
    queued.push_back({true, KeyCode::None, down, fingerId, phase, position});
}

// The centre is taken before the step, so the finger lands where the object stood at the end of
// the previous frame. When the path is not found, no frame runs.
bool TestHost::Press(std::string_view path, int32_t fingerId) {
    GameObject* object = FindObject(path);
    if (!object) return false;
    QueueTouch(fingerId, TouchPhase::Began, ScreenCentre(*object));
    Step();
    return true;
}

bool TestHost::Release(std::string_view path, int32_t fingerId) {
    // Looked up afresh, so the finger lifts at the object's present centre even if the press moved
    // it. If it has gone, nothing is queued.
    GameObject* object = FindObject(path);
    if (!object) return false;
    QueueTouch(fingerId, TouchPhase::Ended, ScreenCentre(*object));
    Step();
    return true;
}

bool TestHost::Tap(std::string_view path, int32_t fingerId) { return Press(path, fingerId) && Release(path, fingerId); }

bool TestHost::Drag(std::string_view path, Vector2 delta, int32_t steps, int32_t fingerId) {
    GameObject* object = FindObject(path);
    if (!object) return false;
    steps = std::max(steps, 1);
    // Measured once: the finger keeps to a straight line even when the object follows it. A delta
    // of 100 in 4 steps gives offsets 25, 50, 75 and 100.
    Vector2 start = ScreenCentre(*object);
    QueueTouch(fingerId, TouchPhase::Began, start);
    Step();
    for (int32_t i = 1; i <= steps; ++i) {
        QueueTouch(fingerId, TouchPhase::Moved, start + delta * (static_cast<float>(i) / static_cast<float>(steps)));
        Step();
    }
    QueueTouch(fingerId, TouchPhase::Ended, start + delta);
    Step();
    return true;
}

// A missing object, a missing Text and an empty text all give the same result; use FindObject to
// tell them apart.
std::string TestHost::TextOf(std::string_view path) {
    GameObject* object = FindObject(path);
    Text* text = object ? object->GetComponent<Text>() : nullptr;
    return text ? text->GetText() : std::string();
}

bool TestHost::IsActive(std::string_view path) {
    GameObject* object = FindObject(path);
    return object && object->ActiveInHierarchy();
}

Vector3 TestHost::PositionOf(std::string_view path) {
    GameObject* object = FindObject(path);
    return object ? object->GetTransform().Position() : Vector3{};
}

}  // namespace engine
