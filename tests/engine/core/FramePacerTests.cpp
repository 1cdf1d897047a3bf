#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/FramePacer.h"

#ifdef __linux__
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <thread>
#endif

using namespace engine;

namespace {

// A clock that moves only when read (a microsecond a read) or slept on (the time asked, plus what the
// test says the sleep overruns by).
struct PacerClock {
    double now = 0.0;
    double overrun = 0.0;
    // The next sleep ends this much before its time.
    double earlyOnce = 0.0;
    std::vector<double> sleeps;
    // Where the last sleep ended.
    double woke = 0.0;
    int32_t reads = 0;

    FramePacer Pacer() {
        return FramePacer(
            [this] {
                ++reads;
                now += 1e-6;
                return now;
            },
            [this](double seconds) {
                sleeps.push_back(seconds);
                now += std::max(0.0, seconds + overrun - std::exchange(earlyOnce, 0.0));
                woke = now;
            });
    }
};

struct WaitCase {
    const char* name;
    double start;
    double deadline;
    int32_t sleeps;
};

TEST(FramePacer, SleepsOnceUntilItsSpinWindow) {
    const FramePacer fresh = PacerClock().Pacer();
    const WaitCase cases[] = {
        {"a frame away", 0.0, 1.0 / 60.0, 1},
        {"just outside the window", 0.0, fresh.SpinWindow() + 10e-6, 1},
        {"inside the window", 0.0, fresh.SpinWindow() - 10e-6, 0},
        {"already past", 1.0, 0.5, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PacerClock clock;
        clock.now = c.start;
        FramePacer pacer = clock.Pacer();
        const double window = pacer.SpinWindow();
        const double returned = pacer.WaitUntil(c.deadline);
        EXPECT_EQ(static_cast<int32_t>(clock.sleeps.size()), c.sleeps);
        // It returns at the first reading at or past the deadline, and that reading is what it returns.
        EXPECT_GE(returned, c.deadline);
        EXPECT_LE(returned, std::max(c.deadline, c.start) + 2e-6);
        EXPECT_EQ(returned, clock.now);
        // The sleep ends where the window begins, so only the window is spun.
        if (c.sleeps > 0) {
            EXPECT_NEAR(c.deadline - clock.woke, window, 2e-6);
        }
    }
}

TEST(FramePacer, ASleepThatEndsEarlyIsFollowedByAnother) {
    PacerClock clock;
    clock.earlyOnce = 5e-3;  // as a signal would end it
    FramePacer pacer = clock.Pacer();
    const double window = pacer.SpinWindow();
    const double returned = pacer.WaitUntil(1.0 / 60.0);
    EXPECT_GE(returned, 1.0 / 60.0);
    EXPECT_LE(returned, 1.0 / 60.0 + 2e-6);
    EXPECT_EQ(clock.sleeps.size(), 2u);
    // An early end is not taken for a late one.
    EXPECT_LE(pacer.SpinWindow(), window);
}

// Runs `frames` frames at 60 fps; returns how many started late and the longest spin before a deadline.
struct PacedFrames {
    int32_t late = 0;
    double longestSpin = 0.0;
};

PacedFrames RunFrames(PacerClock& clock, FramePacer& pacer, int32_t frames) {
    PacedFrames result;
    for (int32_t i = 0; i < frames; ++i) {
        const double deadline = clock.now + 1.0 / 60.0;
        const double started = pacer.WaitUntil(deadline);
        if (started > deadline + 2e-6) ++result.late;
        result.longestSpin = std::max(result.longestSpin, deadline - clock.woke);
    }
    return result;
}

TEST(FramePacer, ItsWindowFollowsHowLateSleepsEnd) {
    PacerClock clock;
    FramePacer pacer = clock.Pacer();

    // Sleeps that end on time: the window narrows to the least spin.
    RunFrames(clock, pacer, 120);
    EXPECT_NEAR(pacer.SpinWindow(), FramePacer::kLeastSpin, 5e-6);

    // Sleeps that all overrun by 200 µs, as long sleeps do on a virtual machine: a few frames start
    // late (the window grows by a quarter of the overrun a frame, its margin stays small), then none,
    // and the spin is back near the least.
    clock.overrun = 200e-6;
    const PacedFrames settling = RunFrames(clock, pacer, 60);
    EXPECT_GT(settling.late, 0);
    EXPECT_LE(settling.late, 10);
    const PacedFrames settled = RunFrames(clock, pacer, 60);
    EXPECT_EQ(settled.late, 0);
    EXPECT_LT(settled.longestSpin, FramePacer::kLeastSpin + 10e-6);

    // One stall of 5 ms makes one frame late and widens the window a little only, for a few frames.
    const double steady = pacer.SpinWindow();
    clock.overrun = 5e-3;
    EXPECT_EQ(RunFrames(clock, pacer, 1).late, 1);
    EXPECT_GT(pacer.SpinWindow(), steady + 10e-6);
    EXPECT_LT(pacer.SpinWindow(), steady + FramePacer::kMostLateStep);
    clock.overrun = 200e-6;
    RunFrames(clock, pacer, 30);
    EXPECT_EQ(RunFrames(clock, pacer, 30).late, 0);
    EXPECT_NEAR(pacer.SpinWindow(), steady, 5e-6);

    // However long sleeps overrun, the window stops at its limit.
    clock.overrun = 50e-3;
    RunFrames(clock, pacer, 200);
    EXPECT_EQ(pacer.SpinWindow(), FramePacer::kMostSpin);
}

// As on a loaded machine: most sleeps end on time, every fourth a millisecond late. The window covers
// the average overrun and a fraction of a millisecond more, not the spread of the late ones, so a sleep
// that ends on time is followed by a short spin.
TEST(FramePacer, SleepsThatOftenEndLateCostOnlyAShortSpin) {
    PacerClock clock;
    FramePacer pacer = clock.Pacer();
    double longestSpin = 0.0;
    for (int32_t i = 0; i < 240; ++i) {
        clock.overrun = i % 4 == 3 ? 1e-3 : 0.0;
        const double deadline = clock.now + 1.0 / 60.0;
        pacer.WaitUntil(deadline);
        if (i >= 120) longestSpin = std::max(longestSpin, deadline - clock.woke);
    }
    EXPECT_LT(longestSpin, 200e-6);
    EXPECT_LE(pacer.SpinWindow(), FramePacer::kMostSpin);
}

}  // namespace

#ifdef __linux__
// On its own thread, as the slice stays with the thread that made the pacer.
TEST(FramePacer, TheSteadyClockPacerAsksAShortSliceAndKeepsTheThreadsNiceness) {
    std::uint64_t before = 0;
    std::uint64_t after = 0;
    int nice = 0;
    int asked = 0;
    std::thread([&] {
        const auto thread = static_cast<id_t>(syscall(SYS_gettid));
        // One step nicer is always allowed.
        asked = std::min(19, getpriority(PRIO_PROCESS, thread) + 1);
        setpriority(PRIO_PROCESS, thread, asked);
        before = FramePacer::ThreadSliceNanoseconds();
        const FramePacer pacer;
        after = FramePacer::ThreadSliceNanoseconds();
        nice = getpriority(PRIO_PROCESS, thread);
    }).join();
    EXPECT_EQ(nice, asked);
    if (after == before && before != FramePacer::kSliceNanoseconds) GTEST_SKIP() << "this kernel keeps no slice of a thread's own";
    EXPECT_EQ(after, FramePacer::kSliceNanoseconds);
}
#endif
