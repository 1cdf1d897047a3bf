/*
 * Checks the input layer beneath the actions: the per-frame list of touches, the key tables, and
 * the helpers that turn host pointer events into screen points, times and finger ids. Most touch
 * tests queue input on a TestHost and look at Input after each Step(), because a touch's phase
 * describes one frame. The key and host input helpers are mainly checked through tables of input
 * and expected result.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/core/TestHost.h"
#include "engine/core/Time.h"
#include "engine/input/HostInput.h"
#include "engine/input/Input.h"
#include "engine/input/Keyboard.h"

using namespace engine;

namespace {

// The touch with `fingerId` this frame, or a touch with finger id -1 when there is none.
Touch Finger(int32_t fingerId) {
    // Returns the first match. A finger that ends and begins again within one frame is listed
    // twice, and this would give the ended touch; the test for consecutive taps uses indices
    // instead.
    for (int32_t i = 0; i < Input::TouchCount(); ++i)
        if (Input::GetTouch(i).fingerId == fingerId) return Input::GetTouch(i);
    Touch none;
    none.fingerId = -1;
    return none;
}

// The end of a quick tap is held over to the next frame, so code that polls once a frame sees both
// phases. It takes three steps until the list is empty.
TEST(TouchInput, TapWithinOneFrameIsSeenBeganThenEnded) {
    TestHost host;
    host.Tap({100, 200}, 4);
    host.Step();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, (Vector2{100, 200}));
    host.Step();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    host.Step();
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST(TouchInput, SameFingerTappingInConsecutiveFramesKeepsBothTaps) {
    TestHost host;
    host.Tap({10, 10});
    host.Step();
    host.Tap({20, 20});
    host.Step();
    // The first tap's end and the second tap's start share this frame.
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(1).position, (Vector2{20, 20}));
    // Just the second tap's end is left, one frame after its start.
    host.Step();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
}

TEST(TouchInput, FingersMoveAndLiftIndependently) {
    TestHost host;
    host.PressTouch({10, 10}, 0);
    host.PressTouch({500, 300}, 1);
    host.Step();
    EXPECT_EQ(Input::TouchCount(), 2);
    host.MoveTouch({14, 13}, 0);
    host.Step();
    EXPECT_EQ(Finger(0).phase, TouchPhase::Moved);
    // The finger went from (10, 10) to (14, 13), so the delta is (4, 3). The finger that had no
    // event this frame is still listed, as stationary.
    EXPECT_EQ(Finger(0).deltaPosition, (Vector2{4, 3}));
    EXPECT_EQ(Finger(1).phase, TouchPhase::Stationary);
    EXPECT_DOUBLE_EQ(Finger(0).time, TestHost::Now());
    host.ReleaseTouch({14, 13}, 0);
    host.CancelTouch({500, 300}, 1);
    host.Step();
    EXPECT_EQ(Finger(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Finger(1).phase, TouchPhase::Canceled);
    // Ended and canceled touches stay in the list for one frame, and this step removes them.
    host.Step();
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST(TouchInput, DragRunsItsFramesAndEndsAtTheTarget) {
    TestHost host;
    int32_t before = Time::FrameCount();
    host.Drag(Vector2{0, 0}, Vector2{100, 50}, 4, 2);
    // The 4 is the number of steps and the trailing 2 the finger id. The drag runs the frames
    // itself, six here, and returns while the last one still shows the ended touch.
    EXPECT_EQ(Time::FrameCount() - before, 6);
    Touch last = Finger(2);
    EXPECT_EQ(last.phase, TouchPhase::Ended);
    EXPECT_EQ(last.position, (Vector2{100, 50}));
}

TEST(TouchInput, AtMostTenFingersAndUnknownFingersAreIgnored) {
    // Feeds Input directly without a host, so the frame has to be opened by hand.
    Input::BeginFrame();
    Input::FeedTouch(42, TouchPhase::Moved, {1, 1}, 0.0);
    Input::FeedTouch(43, TouchPhase::Ended, {1, 1}, 0.0);
    EXPECT_EQ(Input::TouchCount(), 0);
    for (int32_t finger = 0; finger < 12; ++finger) Input::FeedTouch(finger, TouchPhase::Began, {}, 0.0);
    EXPECT_EQ(Input::TouchCount(), Input::kMaxTouches);
    // A lifted finger frees its place for a new one even within the frame.
    Input::FeedTouch(0, TouchPhase::Ended, {}, 0.0);
    Input::FeedTouch(11, TouchPhase::Began, {}, 0.0);
    // The ended touch of finger 0 is still listed for this frame beside the new one, so the list
    // can be longer than the number of fingers down.
    EXPECT_EQ(Input::TouchCount(), Input::kMaxTouches + 1);
    EXPECT_EQ(Finger(11).phase, TouchPhase::Began);
}

// Both lookups return the held key with the lowest number, but each counts in its own enumeration,
// so the same two keys give different answers.
TEST(KeyInput, FirstKeyHeldFollowsEachEnumeration) {
    TestHost host;
    EXPECT_EQ(Input::FirstKeyHeld(), KeyCode::None);
    EXPECT_EQ(Keyboard::FirstKeyHeld(), Key::None);
    host.PressKey(KeyCode::A);
    host.PressKey(KeyCode::Escape);
    host.Step();
    // Escape is 27 among the engine's codes but 60 among the action system's keys, after A (15).
    EXPECT_EQ(Input::FirstKeyHeld(), KeyCode::Escape);
    EXPECT_EQ(Keyboard::FirstKeyHeld(), Key::A);
    host.ReleaseKey(KeyCode::A);
    host.Step();
    EXPECT_EQ(Keyboard::FirstKeyHeld(), Key::Escape);
}

TEST(KeyInput, KeyNumbersNamesAndCodes) {
    struct Case {
        Key key;
        int32_t number;
        int32_t code;
        const char* name;
        const char* control;
    };
    // Digit0 follows Digit1 to Digit9 in the key numbering, although its code 48 is below theirs.
    // OEM1 has no engine code and maps to 0.
    const Case cases[] = {
        {Key::Space, 1, 32, "Space", "space"},           {Key::Backquote, 4, 96, "Backquote", "backquote"},
        {Key::Equals, 14, 61, "Equals", "equals"},       {Key::C, 17, 99, "C", "c"},
        {Key::D, 18, 100, "D", "d"},                     {Key::Z, 40, 122, "Z", "z"},
        {Key::Digit1, 41, 49, "Digit1", "1"},            {Key::Digit0, 50, 48, "Digit0", "0"},
        {Key::LeftShift, 51, 304, "LeftShift", "leftShift"}, {Key::Escape, 60, 27, "Escape", "escape"},
        {Key::LeftArrow, 61, 276, "LeftArrow", "leftArrow"}, {Key::DownArrow, 64, 274, "DownArrow", "downArrow"},
        {Key::Enter, 2, 13, "Enter", "enter"},           {Key::OEM1, 106, 0, "OEM1", "OEM1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(static_cast<int32_t>(c.key), c.number);
        EXPECT_EQ(static_cast<int32_t>(Keyboard::ToKeyCode(c.key)), c.code);
        EXPECT_EQ(Keyboard::Name(c.key), c.name);
        EXPECT_EQ(Keyboard::ControlName(c.key), c.control);
    }
    // Starts at 1 to leave out Key::None. Every control name must lead back to its key, but the
    // way back from a key code is tested just for keys that have one.
    for (int32_t n = 1; n < static_cast<int32_t>(Key::Count); ++n) {
        auto key = static_cast<Key>(n);
        SCOPED_TRACE(std::string(Keyboard::Name(key)));
        EXPECT_EQ(Keyboard::FromControlName(Keyboard::ControlName(key)), key);
        if (Keyboard::ToKeyCode(key) != KeyCode::None) {
            EXPECT_EQ(Keyboard::FromKeyCode(Keyboard::ToKeyCode(key)), key);
        }
    }
    EXPECT_EQ(Keyboard::FromControlName("LEFTSHIFT"), Key::LeftShift);
    EXPECT_EQ(Keyboard::FromControlName("nope"), Key::None);
    // Numbers outside the enumeration give an empty name or Key::None.
    EXPECT_EQ(Keyboard::Name(static_cast<Key>(999)), "");
    EXPECT_EQ(Keyboard::FromKeyCode(static_cast<KeyCode>(-5)), Key::None);
}

TEST(HostInput, WindowPointsBecomePixelsFromTheBottomLeft) {
    struct Case {
        float x, y;
        int32_t windowW, windowH, pixelW, pixelH;
        Vector2 expected;
    };
    // The y axis is flipped and window units are scaled to pixels. In the fourth row x is 100 *
    // 1280 / 640 = 200 and y is 720 - 20 * 720 / 360 = 680.
    const Case cases[] = {
        {0, 0, 1280, 720, 1280, 720, {0, 720}},         // top left
        {1280, 720, 1280, 720, 1280, 720, {1280, 0}},   // bottom right
        {100, 20, 1280, 720, 1280, 720, {100, 700}},
        {100, 20, 640, 360, 1280, 720, {200, 680}},     // a high-density window: two pixels a unit
        {10, 10, 0, 0, 1280, 720, {10, 710}},           // no window size known: taken as pixels
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y << " in " << c.windowW << "x" << c.windowH);
        EXPECT_EQ(hostinput::ScreenPointFromWindow(c.x, c.y, c.windowW, c.windowH, c.pixelW, c.pixelH), c.expected);
    }
    // Normalized points are flipped too: 0.25 * 1280 = 320 across and 720 - 0.25 * 720 = 540 up.
    EXPECT_EQ(hostinput::ScreenPointFromNormalized(0.25f, 0.25f, 1280, 720), (Vector2{320, 540}));
    EXPECT_EQ(hostinput::ScreenPointFromNormalized(0.0f, 1.0f, 1280, 720), (Vector2{0, 0}));
}

TEST(HostInput, EventTimesLieBeforeNow) {
    // The event is 5000 - 4750 = 250 ms old, so it lies a quarter of a second before 10.0. An
    // event stamped later than now is pulled back to now.
    EXPECT_DOUBLE_EQ(hostinput::EventTime(10.0, 5000, 4750), 9.75);
    EXPECT_DOUBLE_EQ(hostinput::EventTime(10.0, 5000, 5000), 10.0);
    EXPECT_DOUBLE_EQ(hostinput::EventTime(10.0, 5000, 5010), 10.0);  // stamped after now
    // The stamp is 100 ticks before the 32-bit counter wraps and now is 100 after it, so the
    // unsigned difference is 200 ms.
    EXPECT_DOUBLE_EQ(hostinput::EventTime(10.0, 100, 0xFFFFFFFFu - 99), 9.8);  // across the counter's wrap
}

TEST(HostInput, PointersTakeTheLowestFreeFingerId) {
    hostinput::FingerIds ids;
    EXPECT_EQ(ids.Begin(hostinput::FingerIds::kMouse), 0);  // the mouse alone is finger 0
    EXPECT_EQ(ids.End(hostinput::FingerIds::kMouse), 0);
    EXPECT_EQ(ids.Begin(900001), 0);
    EXPECT_EQ(ids.Begin(-77), 1);
    EXPECT_EQ(ids.Begin(900001), 0);  // already down
    EXPECT_EQ(ids.End(900001), 0);
    EXPECT_EQ(ids.Find(900001), -1);
    EXPECT_EQ(ids.Begin(hostinput::FingerIds::kMouse), 0);
    EXPECT_EQ(ids.Find(-77), 1);
    // The mouse holds 0 and pointer -77 holds 1, so these eight take 2 to 9 and fill the ten
    // places.
    for (int64_t p = 0; p < 8; ++p) EXPECT_EQ(ids.Begin(p), p + 2);
    EXPECT_EQ(ids.Begin(99), -1);  // ten down
    // Ending a pointer that is not down gives -1, the same answer as finding no free place.
    EXPECT_EQ(ids.End(12345), -1);
    ids.Clear();
    EXPECT_EQ(ids.Begin(99), 0);
}

}  // namespace
