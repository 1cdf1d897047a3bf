/*
 * Tweens, sequences and typewriter text are driven frame by frame through a test host, and the
 * values they write are compared with hand-worked numbers. Most tests hang a tween on local
 * variables through a getter and a setter, call host.Step() to advance the clock, then read the
 * variables back. Callbacks made by Record write into one shared log, which shows both that they
 * ran and in what order. The ease and tag-cutting tests call plain functions and need no host.
 * Later tests cover ownership: targets that are destroyed, sequences that own their tweens, and
 * coroutines waiting on either.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/Sequence.h"
#include "engine/anim/Tween.h"
#include "engine/anim/TweenShortcuts.h"
#include "engine/anim/Typewriter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Logger.h"
#include "engine/core/Task.h"
#include "engine/core/TestHost.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

using namespace engine;

namespace {

// Quarter-second frames: every time below is a whole number of frames and every value exact.
class TweenTest : public ::testing::Test {
protected:
    // A quarter is a power of two, so adding it up frame after frame does not round. That is what
    // lets the tests compare floats with EXPECT_EQ. A frame length such as 0.1 would break many of
    // them.
    TestHost host{0.25};

    // A linear tween of `value` to `end`.
    static Tween Linear(float& value, float end, float duration) {
        // Both lambdas hold a reference to the caller's variable, so that variable must outlive
        // the tween or the tween must be killed first. The ease is set here so that the expected
        // numbers do not hang on the default one.
        return tweens::To<float>([&value] { return value; }, [&value](float v) { value = v; }, end, duration)
            .SetEase(Ease::Linear);
    }
};

// Writes through a tween into the component; a write after it was destroyed is the fault to catch.
class Probe : public Component {
public:
    float value = 0.0f;
    int32_t writes = 0;
};

// Shared by the tests in this group and not reset by the fixture. A test that checks it has to
// clear it before its first recorded callback can run, or entries from an earlier test would be
// counted.
std::vector<std::string> tweenCalls;

// The closure keeps its own copy of the name, so it may outlive the caller's string. Nothing is
// logged until it is called, which is why a test may build its callbacks first and clear the log
// afterwards.
std::function<void()> Record(std::string name) {
    return [name] { tweenCalls.push_back(name); };
}

}  // namespace

// ---- Eases --------------------------------------------------------------------------------------

TEST(Ease, KnownValuesAndExactEnds) {
    struct Case {
        Ease ease;
        float quarter, half, threeQuarters;
    };
    // Each Out ease is its In ease mirrored, Out(t) = 1 - In(1 - t), which gives a check for new
    // rows: InQuad at 0.75 is 0.5625, so OutQuad at 0.25 is 0.4375. The Back eases leave the range
    // 0 to 1 on purpose: InBack at 0.25 is 0.0625 * (2.70158 * 0.25 - 1.70158), about -0.0641.
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.5f, 0.75f},
        {Ease::InSine, 0.0761204675f, 0.292893219f, 0.617316568f},
        {Ease::OutSine, 0.382683432f, 0.707106781f, 0.923879533f},
        {Ease::InOutSine, 0.146446609f, 0.5f, 0.853553391f},
        {Ease::InQuad, 0.0625f, 0.25f, 0.5625f},
        {Ease::OutQuad, 0.4375f, 0.75f, 0.9375f},
        {Ease::InOutQuad, 0.125f, 0.5f, 0.875f},
        {Ease::InCubic, 0.015625f, 0.125f, 0.421875f},
        {Ease::OutCubic, 0.578125f, 0.875f, 0.984375f},
        {Ease::InOutCubic, 0.0625f, 0.5f, 0.9375f},
        {Ease::InQuart, 0.00390625f, 0.0625f, 0.31640625f},
        {Ease::OutQuart, 0.68359375f, 0.9375f, 0.99609375f},
        {Ease::InOutQuart, 0.03125f, 0.5f, 0.96875f},
        {Ease::InQuint, 0.0009765625f, 0.03125f, 0.237304688f},
        {Ease::OutQuint, 0.762695312f, 0.96875f, 0.999023438f},
        {Ease::InOutQuint, 0.015625f, 0.5f, 0.984375f},
        {Ease::InBack, -0.0641365625f, -0.0876975f, 0.182590312f},
        {Ease::OutBack, 0.817409688f, 1.0876975f, 1.06413656f},
        {Ease::InOutBack, -0.0996818437f, 0.5f, 1.09968184f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        // The ends are compared exactly, and times outside 0 to 1 are clamped to them. A tween
        // relies on this to finish on its end value rather than near it. Only the inner points get
        // a tolerance.
        EXPECT_EQ(EaseValue(c.ease, 0.0f), 0.0f);
        EXPECT_EQ(EaseValue(c.ease, 1.0f), 1.0f);
        EXPECT_EQ(EaseValue(c.ease, -0.5f), 0.0f);
        EXPECT_EQ(EaseValue(c.ease, 1.5f), 1.0f);
        EXPECT_NEAR(EaseValue(c.ease, 0.25f), c.quarter, 1e-6);
        EXPECT_NEAR(EaseValue(c.ease, 0.5f), c.half, 1e-6);
        EXPECT_NEAR(EaseValue(c.ease, 0.75f), c.threeQuarters, 1e-6);
    }
}

TEST(Ease, CurveInterpolatesBetweenSortedKeysAndIsFlatOutside) {
    // The keys are given out of order on purpose, because the curve has to sort them. At 0.25 it
    // is halfway from (0, 0) to (0.5, 2), so 1. At 0.75 it is halfway from 2 down to 1, so 1.5.
    EaseCurve curve({{1.0f, 1.0f}, {0.0f, 0.0f}, {0.5f, 2.0f}});
    EXPECT_EQ(curve.Evaluate(-1.0f), 0.0f);
    EXPECT_EQ(curve.Evaluate(0.25f), 1.0f);
    EXPECT_EQ(curve.Evaluate(0.5f), 2.0f);
    EXPECT_EQ(curve.Evaluate(0.75f), 1.5f);
    EXPECT_EQ(curve.Evaluate(2.0f), 1.0f);
    // A curve without keys hands its input back, so it acts as a linear ease.
    EXPECT_EQ(EaseCurve().Evaluate(0.3f), 0.3f);
}

// ---- Single tweens ------------------------------------------------------------------------------

TEST_F(TweenTest, LinearTweenHitsEveryFrameAndLandsOnItsEnd) {
    float value = 2.0f;
    auto tween = Linear(value, 6.0f, 1.0f);
    // From 2 to 6 in one second is 1 per quarter-second frame, and the first step already moves
    // the value.
    const float expected[] = {3.0f, 4.0f, 5.0f, 6.0f};
    for (float e : expected) {
        host.Step();
        EXPECT_EQ(value, e);
    }
    EXPECT_FALSE(tween.IsActive());  // auto-killed
    host.Step();
    EXPECT_EQ(value, 6.0f);
}

TEST_F(TweenTest, EveryEaseLandsExactlyOnAnAwkwardEndAtSixtyFramesASecond) {
    // 1/60 has no exact binary form, so sixty such frames need not add up to exactly one second.
    // The tween must still complete on frame 60, not 61, and must write 0.7f itself instead of a
    // sum of start and difference that could be off by a rounding error.
    host.SetFrameSeconds(1.0 / 60.0);
    for (Ease ease : {Ease::OutQuad, Ease::InOutSine, Ease::OutBack, Ease::InQuint}) {
        SCOPED_TRACE(static_cast<int>(ease));
        float value = 0.1f;
        bool completed = false;
        auto tween = tweens::To<float>([&] { return value; }, [&](float v) { value = v; }, 0.7f, 1.0f)
                         .SetEase(ease)
                         .OnComplete([&] { completed = true; });
        host.Step(59);
        EXPECT_FALSE(completed);
        host.Step();
        EXPECT_TRUE(completed);
        EXPECT_EQ(value, 0.7f);
    }
}

TEST_F(TweenTest, VectorColourAndWholeNumberTweens) {
    Vector2 v2;
    Vector3 v3{1.0f, 1.0f, 1.0f};
    Color colour = Color::White();
    int32_t count = 0;
    // The returned handles are dropped here. The tweens keep running without them, so a handle is
    // a way to control a tween and not what keeps it alive.
    tweens::To<Vector2>([&] { return v2; }, [&](Vector2 v) { v2 = v; }, {4.0f, -8.0f}, 1.0f).SetEase(Ease::Linear);
    tweens::To<Vector3>([&] { return v3; }, [&](Vector3 v) { v3 = v; }, {5.0f, 1.0f, -3.0f}, 1.0f).SetEase(Ease::Linear);
    tweens::FromTo<Color>([&](Color c) { colour = c; }, Color::White(), Color::Clear(), 1.0f).SetEase(Ease::Linear);
    tweens::To<int32_t>([&] { return count; }, [&](int32_t c) { count = c; }, 3, 1.0f).SetEase(Ease::Linear);

    // One frame is a quarter of the way. (4, -8) gives (1, -2), and (1, 1, 1) towards (5, 1, -3)
    // gives (2, 1, 0). The colour fades in all four channels, alpha included.
    host.Step();
    EXPECT_EQ(v2, (Vector2{1.0f, -2.0f}));
    EXPECT_EQ(v3, (Vector3{2.0f, 1.0f, 0.0f}));
    EXPECT_EQ(colour, (Color{0.75f, 0.75f, 0.75f, 0.75f}));
    EXPECT_EQ(count, 1);  // 0.75 rounds up
    host.Step();
    EXPECT_EQ(count, 2);  // 1.5 rounds half to even
    host.Step(2);
    EXPECT_EQ(v2, (Vector2{4.0f, -8.0f}));
    EXPECT_EQ(v3, (Vector3{5.0f, 1.0f, -3.0f}));
    EXPECT_EQ(colour, Color::Clear());
    EXPECT_EQ(count, 3);
}

TEST_F(TweenTest, DelayHoldsTheValueAndTheStartIsReadWhenItEnds) {
    float value = 1.0f;
    // The delay takes two frames. The start is then read as 3, so the first moving frame gives 3 +
    // 2 * 0.25 = 3.5. Had the start been read at creation, it would be 1 + 4 * 0.25 = 2. Elapsed()
    // leaves the delay out.
    auto tween = Linear(value, 5.0f, 1.0f).SetDelay(0.5f);
    host.Step();
    value = 3.0f;  // changed during the delay: the tween starts from here
    host.Step();
    EXPECT_EQ(value, 3.0f);
    EXPECT_EQ(tween.Elapsed(), 0.0);
    host.Step();
    EXPECT_EQ(value, 3.5f);
    EXPECT_EQ(tween.Elapsed(), 0.25);
    host.Step(3);
    EXPECT_EQ(value, 5.0f);
}

TEST_F(TweenTest, LoopTypes) {
    struct Case {
        LoopType type;
        float at[8];  // values after each quarter second, two loops of 0 -> 4
    };
    // The fourth column is the loop boundary at 1.0, which already belongs to the second loop.
    // Restart therefore shows 0 there and reaches 4 only at the very end, where no further loop
    // follows. Yoyo turns round at 4, and Incremental carries on from 4 to 8.
    const Case cases[] = {
        {LoopType::Restart, {1, 2, 3, 0, 1, 2, 3, 4}},
        {LoopType::Yoyo, {1, 2, 3, 4, 3, 2, 1, 0}},
        {LoopType::Incremental, {1, 2, 3, 4, 5, 6, 7, 8}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        float value = 0.0f;
        int32_t steps = 0;
        bool completed = false;
        auto tween = Linear(value, 4.0f, 1.0f)
                         .SetLoops(2, c.type)
                         .OnStepComplete([&] { ++steps; })
                         .OnComplete([&] { completed = true; });
        // The duration counts the loops: two of one second each.
        EXPECT_EQ(tween.Duration(), 2.0);
        for (float expected : c.at) {
            host.Step();
            EXPECT_EQ(value, expected);
        }
        // The last loop reports its step too, so the count equals the number of loops and not the
        // number of turns between them.
        EXPECT_EQ(steps, 2);
        EXPECT_TRUE(completed);
    }
}

TEST_F(TweenTest, InfiniteLoopsNeverCompleteUntilKilledWithCompletion) {
    float value = 0.0f;
    bool completed = false;
    auto tween = Linear(value, 4.0f, 1.0f).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { completed = true; });
    // Ten loops are done and the eleventh is 0.25 in. With Yoyo, loops after an even number of
    // completed ones run forwards, so the value is 4 * 0.25 = 1.
    host.StepSeconds(10.25);
    EXPECT_TRUE(tween.IsPlaying());
    EXPECT_EQ(tween.CompletedLoops(), 10);
    EXPECT_EQ(value, 1.0f);
    tween.Kill(true);  // ends with the current (forward) loop
    EXPECT_TRUE(completed);
    EXPECT_EQ(value, 4.0f);
}

TEST_F(TweenTest, KillWithAndWithoutCompleting) {
    for (bool complete : {false, true}) {
        SCOPED_TRACE(complete);
        tweenCalls.clear();
        float value = 0.0f;
        auto tween = Linear(value, 4.0f, 1.0f).OnComplete(Record("complete")).OnKill(Record("kill"));
        host.Step();
        tween.Kill(complete);
        EXPECT_EQ(value, complete ? 4.0f : 1.0f);
        // The completion callback has to come before the kill callback. A plain kill leaves the
        // value where it stood, at 1, and does not report completion.
        const std::vector<std::string> expected =
            complete ? std::vector<std::string>{"complete", "kill"} : std::vector<std::string>{"kill"};
        EXPECT_EQ(tweenCalls, expected);
        EXPECT_FALSE(tween.IsActive());
        host.Step();
        EXPECT_EQ(value, complete ? 4.0f : 1.0f);
        tween.Kill(true);  // a second kill does nothing
        EXPECT_EQ(tweenCalls.size(), complete ? 2u : 1u);
    }
}

TEST_F(TweenTest, WithoutAutoKillAFinishedTweenStaysAndRestarts) {
    float value = 0.0f;
    int32_t completions = 0;
    auto tween = Linear(value, 4.0f, 1.0f).SetAutoKill(false).OnComplete([&] { ++completions; });
    // One frame more than the tween needs. The extra frame must neither push Elapsed() past 1.0
    // nor report completion again.
    host.Step(5);
    EXPECT_TRUE(tween.IsActive());
    EXPECT_TRUE(tween.IsComplete());
    EXPECT_FALSE(tween.IsPlaying());
    EXPECT_EQ(tween.Elapsed(), 1.0);
    EXPECT_EQ(completions, 1);

    tween.Restart();
    // Restart writes the start value at once, without waiting for a frame.
    EXPECT_EQ(value, 0.0f);
    EXPECT_TRUE(tween.IsPlaying());
    host.Step(2);
    EXPECT_EQ(value, 2.0f);
    host.Step(2);
    EXPECT_EQ(completions, 2);
    // A tween kept by SetAutoKill(false) still counts as active after it has finished, so it has
    // to be killed by hand to go away.
    EXPECT_EQ(TweenManager::ActiveCount(), 1);
    tween.Kill();
    EXPECT_EQ(TweenManager::ActiveCount(), 0);
}

TEST_F(TweenTest, PausePlayGotoAndRewind) {
    float value = 0.0f;
    auto tween = Linear(value, 4.0f, 1.0f);
    host.Step();
    tween.Pause();
    host.Step(3);
    EXPECT_EQ(value, 1.0f);
    EXPECT_FALSE(tween.IsPlaying());
    tween.Play();
    host.Step();
    EXPECT_EQ(value, 2.0f);
    // Goto writes the value at once and leaves the tween paused, although it was playing before.
    tween.Goto(0.75);
    EXPECT_EQ(value, 3.0f);
    EXPECT_FALSE(tween.IsPlaying());
    tween.Rewind();
    EXPECT_EQ(value, 0.0f);
    tween.Goto(1.0);  // the end completes it, and it is auto-killed
    EXPECT_EQ(value, 4.0f);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, FromRelativeAndCustomEases) {
    float from = 10.0f;
    // From() swaps the ends: the tween now runs from 2 to the 10 the variable held. One frame
    // later it stands at 2 + 8 * 0.25 = 4.
    Linear(from, 2.0f, 1.0f).From();
    EXPECT_EQ(from, 2.0f);  // written at once
    float relative = 10.0f;
    // The 2 becomes an offset, so the end is 10 + 2 = 12 and the first frame gives 10.5.
    Linear(relative, 2.0f, 1.0f).SetRelative();
    float squared = 0.0f;
    // This ease replaces the linear one set by the helper. At a quarter of the time it gives
    // 0.0625, and 16 times that is 1.
    Linear(squared, 16.0f, 1.0f).SetEase([](float t) { return t * t; });
    float curved = 0.0f;
    Linear(curved, 1.0f, 1.0f).SetEase(EaseCurve({{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 1.0f}}));

    host.Step();
    EXPECT_EQ(from, 4.0f);
    EXPECT_EQ(relative, 10.5f);
    EXPECT_EQ(squared, 1.0f);
    EXPECT_EQ(curved, 0.5f);
    host.Step(3);
    EXPECT_EQ(from, 10.0f);
    EXPECT_EQ(relative, 12.0f);
    EXPECT_EQ(squared, 16.0f);
    EXPECT_EQ(curved, 1.0f);
}

TEST_F(TweenTest, DelayedCallFiresOnceItsTimeHasPassed) {
    int32_t fired = 0;
    // A delayed call is itself a tween without a value. It counts as active while it waits and is
    // gone once it has fired.
    tweens::DelayedCall(0.5f, [&] { ++fired; });
    host.Step();
    EXPECT_EQ(fired, 0);
    host.Step();
    EXPECT_EQ(fired, 1);
    host.Step(4);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(TweenManager::ActiveCount(), 0);
}

// ---- Clocks -------------------------------------------------------------------------------------

TEST_F(TweenTest, ScaledUnscaledAndFixedClocks) {
    Time::SetTimeScale(0.5f);
    Time::SetFixedDeltaTime(0.0625f);
    float scaled = 0.0f;
    float unscaled = 0.0f;
    float fixed = 0.0f;
    float ownScale = 0.0f;
    Linear(scaled, 4.0f, 1.0f);
    Linear(unscaled, 4.0f, 1.0f).SetUpdate(TweenUpdate::Unscaled);
    Linear(fixed, 4.0f, 1.0f).SetUpdate(TweenUpdate::Fixed);
    Linear(ownScale, 4.0f, 1.0f).SetUpdate(TweenUpdate::Unscaled).SetTimeScale(2.0f);
    // The frame lasts 0.25 s of real time and 0.125 s of scaled time. The scaled tween moves 4 *
    // 0.125 = 0.5 and the unscaled one 4 * 0.25 = 1. The fixed clock fits 0.125 / 0.0625 = 2 steps
    // into the frame. The tween's own scale of 2 doubles the unscaled step to give 2.
    host.Step();
    EXPECT_EQ(scaled, 0.5f);
    EXPECT_EQ(unscaled, 1.0f);
    EXPECT_EQ(fixed, 0.5f);  // two fixed steps of scaled time
    EXPECT_EQ(ownScale, 2.0f);
    // A time scale of 0 stops the scaled and the fixed clock, while unscaled tweens go on.
    Time::SetTimeScale(0.0f);
    host.Step();
    EXPECT_EQ(scaled, 0.5f);
    EXPECT_EQ(fixed, 0.5f);
    EXPECT_EQ(unscaled, 2.0f);
}

// ---- Sequences ----------------------------------------------------------------------------------

TEST_F(TweenTest, SequenceWithInsertedStepsAndLoopsLandsOnExactValues) {
    float x = 0.0f;
    float y = -1.0f;
    tweenCalls.clear();
    // Insert may reach past the end of what was appended and then moves that end. x fills 0 to 1
    // and y fills 0.5 to 1.5, so the interval runs from 1.5 to 2 and the "end" callback sits at 2.
    // InsertCallback goes back to 0.25 without changing the length.
    auto sequence = tweens::NewSequence()
                        .Append(Linear(x, 4.0f, 1.0f))
                        .Insert(0.5f, Linear(y, 2.0f, 1.0f).SetEase(Ease::Linear))
                        .AppendInterval(0.5f)
                        .AppendCallback(Record("end"))
                        .InsertCallback(0.25f, Record("quarter"))
                        .SetLoops(2)
                        .OnComplete(Record("complete"));
    y = 0.0f;  // read when the inserted tween is reached, not before
    // Passing false leaves the loops out and gives the length of one pass.
    EXPECT_EQ(sequence.Duration(false), 2.0);

    struct Expect {
        double at;
        float x, y;
        // The whole log up to this moment, not just the calls since the previous row.
        std::vector<std::string> tweenCalls;
    };
    const Expect expected[] = {
        {0.25, 1.0f, 0.0f, {"quarter"}},
        {0.5, 2.0f, 0.0f, {"quarter"}},
        {1.0, 4.0f, 1.0f, {"quarter"}},
        {1.5, 4.0f, 2.0f, {"quarter"}},
        {1.75, 4.0f, 2.0f, {"quarter"}},
        {2.0, 0.0f, 0.0f, {"quarter", "end"}},  // the second loop starts from the start values
        {2.25, 1.0f, 0.0f, {"quarter", "end", "quarter"}},
        {3.25, 4.0f, 1.5f, {"quarter", "end", "quarter"}},
        {4.0, 4.0f, 2.0f, {"quarter", "end", "quarter", "end", "complete"}},
    };
    double now = 0.0;
    for (const auto& e : expected) {
        SCOPED_TRACE(e.at);
        // The rows hold absolute times, so only the difference is stepped. At 3.25 the second loop
        // is 1.25 in, and y stands at 2 * (1.25 - 0.5) = 1.5.
        host.StepSeconds(e.at - now);
        now = e.at;
        EXPECT_EQ(x, e.x);
        EXPECT_EQ(y, e.y);
        EXPECT_EQ(tweenCalls, e.tweenCalls);
    }
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(TweenTest, YoyoSequenceRunsItsStepsBackwards) {
    float x = 0.0f;
    float y = 0.0f;
    tweenCalls.clear();
    tweens::NewSequence()
        .Append(Linear(x, 4.0f, 1.0f))
        .AppendCallback(Record("middle"))
        .Append(Linear(y, 2.0f, 0.5f))
        .SetLoops(2, LoopType::Yoyo)
        .SetDelay(0.25f);
    // The first frame is used up by the delay, so entry i shows i * 0.25 on the timeline. One pass
    // is 1.5 long and ends at entry 6. After that the time falls again: entry 7 is at 1.25, where
    // y is back at 1, and entry 12 is at 0.
    const float xs[] = {0, 1, 2, 3, 4, 4, 4, 4, 4, 3, 2, 1, 0};
    const float ys[] = {0, 0, 0, 0, 0, 1, 2, 1, 0, 0, 0, 0, 0};
    for (size_t i = 0; i < std::size(xs); ++i) {
        SCOPED_TRACE(i);
        host.Step();
        EXPECT_EQ(x, xs[i]);
        EXPECT_EQ(y, ys[i]);
    }
    EXPECT_EQ(tweenCalls, (std::vector<std::string>{"middle", "middle"}));  // passed forwards, then backwards
}

TEST_F(TweenTest, NestedSequenceAndJoinedTweens) {
    float a = 0.0f;
    float b = 0.0f;
    float c = 0.0f;
    // Both tweens drive b. The second reads its start only when it is reached, so it runs from 1
    // to 3 and not from 0.
    auto inner = tweens::NewSequence().Append(Linear(b, 1.0f, 0.5f)).Append(Linear(b, 3.0f, 0.5f));
    auto outer = tweens::NewSequence()
                     .Append(Linear(a, 2.0f, 1.0f))
                     .Join(Linear(c, 4.0f, 0.5f).SetDelay(0.5f))  // the delay moves it along the timeline
                     .Append(inner)
                     .SetLoops(2);
    EXPECT_EQ(outer.Duration(false), 2.0);
    // At 2.0 the second loop begins: every tween back at its start, the first added last.
    const float as[] = {0.5f, 1, 1.5f, 2, 2, 2, 2, 0, 0.5f, 1};
    const float bs[] = {0, 0, 0, 0, 0.5f, 1, 2, 0, 0, 0};
    const float cs[] = {0, 0, 2, 4, 4, 4, 4, 0, 0, 0};
    for (size_t i = 0; i < std::size(as); ++i) {
        SCOPED_TRACE(i);
        host.Step();
        EXPECT_EQ(a, as[i]);
        EXPECT_EQ(b, bs[i]);
        EXPECT_EQ(c, cs[i]);
    }
}

TEST_F(TweenTest, SequenceRestartShowsStartValuesWithoutCallbacks) {
    float x = 0.0f;
    tweenCalls.clear();
    auto sequence = tweens::NewSequence()
                        .AppendCallback(Record("start"))
                        .Append(Linear(x, 4.0f, 1.0f))
                        .InsertCallback(0.5f, Record("half"))
                        .SetAutoKill(false);
    // Three frames reach 0.75, past both callbacks. The one at time 0 does not run while the
    // sequence is being built, but with the first frame that moves it.
    host.Step(3);
    EXPECT_EQ(tweenCalls, (std::vector<std::string>{"start", "half"}));
    sequence.Restart();
    EXPECT_EQ(x, 0.0f);
    // The jump back to the start passes the callback at 0.5 silently. Both callbacks run again
    // only when the following frames play over them.
    EXPECT_EQ(tweenCalls.size(), 2u);
    host.Step(2);
    EXPECT_EQ(x, 2.0f);
    EXPECT_EQ(tweenCalls, (std::vector<std::string>{"start", "half", "start", "half"}));
}

TEST_F(TweenTest, SequenceRefusesTweensItCannotTake) {
    std::vector<std::string> errors;
    // Every logged line is counted, whatever its level, so any extra log output from these calls
    // would upset the totals below.
    Logger::SetSink([&](LogLevel, std::string_view line) { errors.emplace_back(line); });
    float x = 0.0f;
    auto started = Linear(x, 1.0f, 1.0f);
    host.Step();
    auto sequence = tweens::NewSequence();
    auto fresh = Linear(x, 1.0f, 1.0f);
    // The first append is refused because that tween already runs, the second because a sequence
    // cannot contain itself. Only the third is taken, which is why the duration is 1.0. A refusal
    // logs a line and leaves the chain usable.
    sequence.Append(started).Append(sequence).Append(fresh);
    tweens::NewSequence().Append(fresh);  // already in the first one
    EXPECT_EQ(errors.size(), 3u);
    EXPECT_EQ(sequence.Duration(), 1.0);
    host.Step();
    sequence.Append(Linear(x, 1.0f, 1.0f));  // the sequence has started
    EXPECT_EQ(errors.size(), 4u);
}

// ---- Targets ------------------------------------------------------------------------------------

TEST_F(TweenTest, TweenStopsWhenItsTargetIsDestroyed) {
    auto object = GameObject::Create("probe");
    auto& probe = object->AddComponent<Probe>();
    // The lambdas hold a raw pointer and do nothing to check it. SetTarget is what ties the
    // tween's life to the component.
    Probe* raw = &probe;  // a write through it after the object is freed is what the sanitizer catches
    int32_t writes = 0;
    tweenCalls.clear();
    auto tween = tweens::To<float>([raw] { return raw->value; },
                                   [raw, &writes](float v) {
                                       raw->value = v;
                                       ++writes;
                                   },
                                   4.0f, 1.0f)
                     .SetTarget(probe)
                     .OnKill(Record("kill"));
    float other = 0.0f;
    auto sequence = tweens::NewSequence()
                        .Append(tweens::LocalMove(object->GetTransform(), {1.0f, 0.0f, 0.0f}, 0.5f))
                        .Join(Linear(other, 1.0f, 1.0f));
    host.Step();
    EXPECT_EQ(writes, 1);
    // The tween's target is the component, yet asking for its object finds it.
    EXPECT_TRUE(TweenManager::IsTweening(*object));

    Destroy(object.Get());  // at the end of the next frame
    host.Step();
    // The object lives to the end of this frame, so the tween still writes once more. The next
    // frame must not write at all, and the kill callback must have run exactly once.
    EXPECT_EQ(writes, 2);
    host.Step();
    EXPECT_EQ(writes, 2);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(tweenCalls, std::vector<std::string>{"kill"});
    EXPECT_TRUE(sequence.IsPlaying());  // a nested tween whose target went stops; the rest plays on
    EXPECT_EQ(other, 0.75f);
    host.Step();
    EXPECT_EQ(other, 1.0f);
}

TEST_F(TweenTest, KillByTargetFindsTheObjectsComponentsToo) {
    auto a = GameObject::Create("a");
    auto b = GameObject::Create("b");
    auto& probe = a->AddComponent<Probe>();
    tweens::Scale(a->GetTransform(), 2.0f, 1.0f);
    tweens::DelayedCall(1.0f, [] {}).SetTarget(probe);
    auto onB = tweens::LocalMoveY(b->GetTransform(), 3.0f, 1.0f);
    float free = 0.0f;
    Linear(free, 1.0f, 1.0f);

    // The count covers the scale tween, which the shortcut has tied to the transform, and the
    // delayed call tied to the probe. Completing them also writes the final scale before they go.
    EXPECT_EQ(TweenManager::Kill(*a, true), 2);
    EXPECT_EQ(a->GetTransform().LocalScale(), (Vector3{2.0f, 2.0f, 2.0f}));
    EXPECT_FALSE(TweenManager::IsTweening(*a));
    EXPECT_TRUE(TweenManager::IsTweening(*b));
    EXPECT_EQ(TweenManager::Kill(b->GetTransform()), 1);
    // The tween on the local float has no target, so neither kill by target touched it.
    EXPECT_EQ(TweenManager::ActiveCount(), 1);
    EXPECT_EQ(TweenManager::KillAll(), 1);
}

TEST_F(TweenTest, TransformShortcutsMoveScaleAndTurnTheShortWay) {
    auto parent = GameObject::Create("parent");
    parent->GetTransform().SetLocalPosition({10.0f, 0.0f, 0.0f});
    auto child = GameObject::Create("child", parent.Get());
    Transform& t = child->GetTransform();
    t.SetLocalEulerAngles({0.0f, 0.0f, 350.0f});
    tweens::LocalMove(t, {0.0f, 4.0f, 0.0f}, 1.0f).SetEase(Ease::Linear);
    tweens::MoveX(parent->GetTransform(), 14.0f, 1.0f).SetEase(Ease::Linear);
    tweens::Scale(t, Vector3{3.0f, 1.0f, 1.0f}, 1.0f).SetEase(Ease::Linear);
    tweens::LocalRotate(t, {0.0f, 0.0f, 10.0f}, 1.0f).SetEase(Ease::Linear);
    // Turning from 350 to 10 the short way is +20 degrees, so halfway is 360. Angles are kept as
    // written and not wrapped on the way, but the last frame writes the requested 10 and not 370.
    host.Step(2);
    EXPECT_EQ(t.LocalPosition(), (Vector3{0.0f, 2.0f, 0.0f}));
    EXPECT_EQ(parent->GetTransform().Position().x, 12.0f);
    EXPECT_EQ(t.LocalScale(), (Vector3{2.0f, 1.0f, 1.0f}));
    EXPECT_EQ(t.LocalEulerAngles().z, 360.0f);  // through 0, not back round through 180
    host.Step(2);
    EXPECT_EQ(t.LocalPosition(), (Vector3{0.0f, 4.0f, 0.0f}));
    EXPECT_EQ(t.LocalEulerAngles(), (Vector3{0.0f, 0.0f, 10.0f}));

    // This mode takes the difference as it stands: from 10 to 730 is 720 degrees, two full turns,
    // with 370 at the halfway point.
    tweens::LocalRotate(t, {0.0f, 0.0f, 730.0f}, 1.0f, RotateMode::FastBeyond360).SetEase(Ease::Linear);
    host.Step(2);
    EXPECT_EQ(t.LocalEulerAngles().z, 370.0f);
    host.Step(2);
    EXPECT_EQ(t.LocalEulerAngles().z, 730.0f);
}

// ---- Tasks --------------------------------------------------------------------------------------

namespace {
// The handle is passed by value so that it lives in the coroutine's frame across the wait. The log
// is only pointed to, so it has to outlive the coroutine.
Task<void> AwaitTween(Tween tween, std::vector<std::string>* log) {
    co_await tween.WaitForCompletion();
    log->push_back("done at " + std::to_string(Time::FrameCount()));
}
Task<void> AwaitAsTask(Tween tween, std::vector<std::string>* log) {
    co_await tween.AsTask();
    log->push_back("ended at " + std::to_string(Time::FrameCount()));
}
}  // namespace

TEST_F(TweenTest, TaskAwaitsATweenUntilItCompletesOrIsKilled) {
    std::vector<std::string> log;
    float a = 0.0f;
    float b = 0.0f;
    engine::Run(AwaitTween(Linear(a, 1.0f, 1.0f), &log));
    auto killed = Linear(b, 1.0f, 5.0f);
    engine::Run(AwaitAsTask(killed, &log));
    host.Step(3);
    EXPECT_TRUE(log.empty());
    host.Step();
    EXPECT_EQ(log, std::vector<std::string>{"done at 4"});  // resumed in the frame the tween completed
    // The kill happens between frames. The waiting coroutine is not resumed inside Kill() but
    // during the next step, hence frame 5.
    killed.Kill();
    host.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"done at 4", "ended at 5"}));

    engine::Run(AwaitTween(Tween(), &log));  // an empty handle does not hang the wait
    // There is no step before this check: the coroutine has to run through within Run() itself.
    EXPECT_EQ(log.size(), 3u);
}

// ---- Typewriter ---------------------------------------------------------------------------------

TEST(Typewriter, NeverCutsATagAndCountsCodePoints) {
    const std::string text = "<color=#ff0000>h\xC3\xA9</color><size=30>\xF0\x9F\x98\x80</size> <b>a<i>b</i></b> 1<2";
    // The count skips the tags and takes a multi-byte character as one: three characters up to the
    // closing size tag, a space, a, b, a space, then 1, < and 2.
    EXPECT_EQ(CountVisibleCharacters(text), 10);
    struct Case {
        int32_t visible;
        std::string shown;
    };
    const Case cases[] = {
        {0, "<color=#ff0000></color><size=30></size><b><i></i></b>"},
        {1, "<color=#ff0000>h</color><size=30></size><b><i></i></b>"},
        {2, "<color=#ff0000>h\xC3\xA9</color><size=30></size><b><i></i></b>"},
        {3, "<color=#ff0000>h\xC3\xA9</color><size=30>\xF0\x9F\x98\x80</size><b><i></i></b>"},
        {6, "<color=#ff0000>h\xC3\xA9</color><size=30>\xF0\x9F\x98\x80</size> <b>a<i>b</i></b>"},
        {9, "<color=#ff0000>h\xC3\xA9</color><size=30>\xF0\x9F\x98\x80</size> <b>a<i>b</i></b> 1<"},
        {10, text},
        {99, text},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.visible);
        EXPECT_EQ(TypewriterText(text, c.visible), c.shown);
    }
}

TEST(Typewriter, UnknownOrUnclosedTagsAreOrdinaryText) {
    EXPECT_EQ(CountVisibleCharacters("<x>"), 3);
    EXPECT_EQ(CountVisibleCharacters("<b"), 2);
    // A tag that never closes is shown letter by letter, and so is a closing tag that carries a
    // value.
    EXPECT_EQ(CountVisibleCharacters("<color=red"), 10);
    EXPECT_EQ(CountVisibleCharacters("</size=3>"), 9);
    // The broken tag counts as text, so its first two characters are shown. The complete tag
    // inside it is still recognised and kept whole, and no closing tag is made up for it.
    EXPECT_EQ(TypewriterText("<color=re<b>d", 2), "<c<b>");
    EXPECT_EQ(CountVisibleCharacters("\xFF\xFE"), 2);  // stray bytes are a character each
}

TEST_F(TweenTest, TypewriterTweenTypesThroughItsSetter) {
    std::vector<std::string> shown;
    tweens::Typewriter([&](const std::string& s) { shown.push_back(s); }, "<b>ab</b>cd", 1.0f);
    // Four visible characters in one second make one per frame. The tags cost no time, and the
    // fifth frame must not call the setter again.
    host.Step(5);
    EXPECT_EQ(shown, (std::vector<std::string>{"<b>a</b>", "<b>ab</b>", "<b>ab</b>c", "<b>ab</b>cd"}));
}

// ---- Callbacks that change the tweens -----------------------------------------------------------

TEST_F(TweenTest, KillingASequenceEndsItsNestedTweensAndTheirWaits) {
    std::vector<std::string> log;
    float x = 0.0f;
    float y = 0.0f;
    auto nested = Linear(y, 1.0f, 1.0f).OnKill(Record("nested killed"));
    auto sequence = tweens::NewSequence().Append(Linear(x, 1.0f, 1.0f)).Append(nested);
    tweenCalls.clear();
    engine::Run(AwaitTween(nested, &log));
    host.Step();
    // Nested tweens end with their sequence, even one the timeline had not reached yet. Their kill
    // callbacks run at once, while a coroutine waiting on one is resumed in the next frame.
    sequence.Kill();
    EXPECT_FALSE(nested.IsActive());
    EXPECT_EQ(tweenCalls, std::vector<std::string>{"nested killed"});
    host.Step();
    EXPECT_EQ(log, std::vector<std::string>{"done at 2"});
}

TEST_F(TweenTest, CallbacksMayKillTheirSequenceAndStartNewTweens) {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    // Declared before it is built because the callback captures it by reference. The callback
    // first runs during a step, when the assignment below is long done.
    Sequence sequence;
    sequence = tweens::NewSequence()
                   .Append(Linear(x, 1.0f, 0.5f))
                   .AppendCallback([&] {
                       sequence.Kill();
                       Linear(z, 1.0f, 0.5f);  // moves from the next frame on
                   })
                   .Append(Linear(y, 1.0f, 0.5f));
    host.Step(2);
    EXPECT_EQ(x, 1.0f);
    EXPECT_FALSE(sequence.IsActive());
    EXPECT_EQ(z, 0.0f);
    host.Step();
    EXPECT_EQ(y, 0.0f);  // never reached
    EXPECT_EQ(z, 0.5f);
}

TEST_F(TweenTest, SequenceGotoJumpsAcrossLoopsBothWaysWithoutCallbacks) {
    float x = 0.0f;
    float y = 0.0f;
    tweenCalls.clear();
    auto sequence = tweens::NewSequence()
                        .Append(Linear(x, 4.0f, 1.0f))
                        .Insert(0.5f, Linear(y, 2.0f, 1.0f))
                        .InsertCallback(0.75f, Record("passed"))
                        .SetLoops(2, LoopType::Yoyo)
                        .SetAutoKill(false);
    struct Jump {
        double to;
        float x, y;
    };
    // One pass is 1.5 long. Jumping to 2.0 lands 0.5 into the backward loop, which is 1.5 - 0.5 =
    // 1.0 on the timeline: x has finished at 4 and y is halfway at 1. Likewise 2.75 lands on 0.25.
    // The callback at 0.75 is crossed several times and must stay silent.
    const Jump jumps[] = {
        {2.0, 4.0f, 1.0f},   // the backward loop, 1.0 into the timeline
        {0.25, 1.0f, 0.0f},  // back into the first loop
        {2.75, 1.0f, 0.0f},  // forward into the backward loop again
        {3.0, 0.0f, 0.0f},   // the very end of a yoyo is the start
        {1.5, 4.0f, 2.0f},
    };
    for (const auto& j : jumps) {
        SCOPED_TRACE(j.to);
        sequence.Goto(j.to);
        EXPECT_EQ(x, j.x);
        EXPECT_EQ(y, j.y);
    }
    EXPECT_TRUE(tweenCalls.empty());
    EXPECT_TRUE(sequence.IsActive());
    EXPECT_FALSE(sequence.IsPlaying());
}

TEST_F(TweenTest, AShakeWalksRoundItsStartWithinItsStrengthFadingAndEndsOnIt) {
    host.SetFrameSeconds(0.02);
    auto object = GameObject::Create("Shaken");
    object->GetTransform().SetLocalPosition({5.0f, -3.0f, 1.0f});
    struct Case {
        bool fadeOut;
        bool snapping;
    };
    for (const Case& c : {Case{true, false}, Case{false, true}}) {
        SCOPED_TRACE(c.fadeOut);
        tweens::ShakePosition(object->GetTransform(), 1.0f, 10.0f, 10, 90.0f, c.snapping, c.fadeOut);
        float early = 0.0f, late = 0.0f;
        for (int frame = 1; frame < 50; ++frame) {
            host.Step();
            const Vector3 at = object->GetTransform().LocalPosition();
            const float dx = at.x - 5.0f, dy = at.y + 3.0f;
            const float distance = std::sqrt(dx * dx + dy * dy);
            // The slack is for snapping: rounding moves each axis by up to 0.5, so the distance
            // can grow by up to about 0.707.
            EXPECT_LE(distance, 10.0f + 0.75f);
            EXPECT_EQ(at.z, 1.0f);
            if (c.snapping) {
                EXPECT_EQ(at.x, std::round(at.x));
            }
            // Compares the first 14 frames with the last 14 of the loop. Single frames would not
            // do, since a shake passes close to its start now and then.
            if (frame < 15) early = std::max(early, distance);
            if (frame > 35) late = std::max(late, distance);
        }
        EXPECT_GT(early, 4.0f);
        if (c.fadeOut) {
            EXPECT_LT(late, early * 0.6f);
        }
        // The loop stopped at 0.98 s, so two more frames carry the shake past its end. The object
        // must be back exactly, as the second case measures from the same start.
        host.Step(2);
        EXPECT_EQ(object->GetTransform().LocalPosition(), (Vector3{5.0f, -3.0f, 1.0f}));
    }
}
