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
    // The deadline of the pacer's grid's last frame, as the test follows it; negative before the first.
    double grid = -1.0;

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

TEST(FramePacer, SleepsOnceAndNeverStartsAFrameEarly) {
    const FramePacer fresh = PacerClock().Pacer();
    const WaitCase cases[] = {
        {"a frame away", 0.0, 1.0 / 60.0, 1},
        {"just beyond the lead", 0.0, fresh.Lead() + 10e-6, 1},
        {"within the lead", 0.0, fresh.Lead() - 10e-6, 0},
        {"already past", 1.0, 0.5, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PacerClock clock;
        clock.now = c.start;
        FramePacer pacer = clock.Pacer();
        const double lead = pacer.Lead();
        const double returned = pacer.WaitUntil(c.deadline);
        EXPECT_EQ(static_cast<int32_t>(clock.sleeps.size()), c.sleeps);
        // It returns at the first reading at or past the deadline, and that reading is what it returns.
        EXPECT_GE(returned, c.deadline);
        EXPECT_LE(returned, std::max(c.deadline, c.start) + 2e-6);
        EXPECT_EQ(returned, clock.now);
        // A sleep that ends on time ends the lead before the deadline, and the lead is spun.
        if (c.sleeps > 0) {
            EXPECT_NEAR(c.deadline - clock.woke, lead, 2e-6);
        }
    }
}

TEST(FramePacer, ASleepThatEndsEarlyIsFollowedByAnother) {
    PacerClock clock;
    clock.earlyOnce = 5e-3;  // as a signal would end it
    FramePacer pacer = clock.Pacer();
    const double lead = pacer.Lead();
    const double returned = pacer.WaitUntil(1.0 / 60.0);
    EXPECT_GE(returned, 1.0 / 60.0);
    EXPECT_LE(returned, 1.0 / 60.0 + 2e-6);
    EXPECT_EQ(clock.sleeps.size(), 2u);
    // An early end is not taken for a late one.
    EXPECT_LE(pacer.Lead(), lead);
}

// The frames of a 60 fps grid: how late they started on average and at most, and how long the pacer
// spun on the clock before them, on average and at most.
struct PacedFrames {
    double meanLate = 0.0;
    double latest = 0.0;
    double meanSpin = 0.0;
    double longestSpin = 0.0;
    std::vector<double> starts;
};

// Runs `frames` frames; `overrunOf(i)` is how long the i-th frame's sleep overruns.
template <typename OverrunOf>
PacedFrames RunFrames(PacerClock& clock, FramePacer& pacer, int32_t frames, OverrunOf overrunOf) {
    PacedFrames result;
    for (int32_t i = 0; i < frames; ++i) {
        clock.overrun = overrunOf(i);
        // The grid starts at the first call's first reading, a microsecond on.
        if (clock.grid < 0.0) clock.grid = clock.now + 1e-6;
        const double deadline = clock.grid + 1.0 / 60.0;
        const double started = pacer.WaitForNextFrame(1.0 / 60.0);
        const double late = started - deadline;
        clock.grid = late >= 1.0 / 60.0 ? started : deadline;
        const double spin = clock.sleeps.empty() ? 0.0 : std::max(0.0, started - clock.woke);
        result.meanLate += late / frames;
        result.latest = std::max(result.latest, late);
        result.meanSpin += spin / frames;
        result.longestSpin = std::max(result.longestSpin, spin);
        result.starts.push_back(started);
    }
    return result;
}

PacedFrames RunFrames(PacerClock& clock, FramePacer& pacer, int32_t frames, double overrun) {
    return RunFrames(clock, pacer, frames, [overrun](int32_t) { return overrun; });
}

TEST(FramePacer, ItsLeadFollowsHowLateSleepsEnd) {
    PacerClock clock;
    FramePacer pacer = clock.Pacer();

    // Sleeps that end on time: no lead, and the frames start on time.
    RunFrames(clock, pacer, 120, 0.0);
    EXPECT_NEAR(pacer.Lead(), 0.0, 2e-6);
    EXPECT_LT(RunFrames(clock, pacer, 10, 0.0).latest, 3e-6);

    // Sleeps that all overrun by 200 µs, as long sleeps do on a virtual machine: the first frames start
    // late, then the lead grows to the overrun, and the frames start on time with almost no spin.
    const PacedFrames settling = RunFrames(clock, pacer, 60, 200e-6);
    EXPECT_GT(settling.latest, 100e-6);
    const PacedFrames settled = RunFrames(clock, pacer, 60, 200e-6);
    EXPECT_NEAR(pacer.Lead(), 200e-6, 5e-6);
    EXPECT_LT(settled.latest, 5e-6);
    EXPECT_LT(settled.longestSpin, 5e-6);

    // One stall of 5 ms makes one frame late and moves the lead a little only.
    const double steady = pacer.Lead();
    EXPECT_GT(RunFrames(clock, pacer, 1, 5e-3).latest, 4e-3);
    EXPECT_LT(std::abs(pacer.Lead() - steady), FramePacer::kMostLateStep);
    RunFrames(clock, pacer, 60, 200e-6);
    EXPECT_NEAR(pacer.Lead(), steady, 5e-6);

    // However long sleeps overrun, the lead stops at its limit.
    RunFrames(clock, pacer, 400, 50e-3);
    EXPECT_EQ(pacer.Lead(), FramePacer::kMostLead);
}

// As sleeps end on a virtual machine: each one 50 to 150 µs late, at random. The pacer spins before few
// frames and briefly, and the frames start late by some tens of microseconds: the grid keeps its rate.
TEST(FramePacer, SleepsThatEndUnevenlyCostLittleSpinAndKeepTheGrid) {
    PacerClock clock;
    FramePacer pacer = clock.Pacer();
    uint32_t seed = 12345;
    const auto jittered = [&seed](int32_t) {
        seed = seed * 1664525u + 1013904223u;
        return 50e-6 + 100e-6 * static_cast<double>(seed >> 8) / static_cast<double>(1u << 24);
    };
    RunFrames(clock, pacer, 120, jittered);
    const PacedFrames frames = RunFrames(clock, pacer, 600, jittered);
    EXPECT_LT(frames.meanSpin, 5e-6);
    EXPECT_LT(frames.meanLate, 80e-6);
    EXPECT_LT(frames.latest, 160e-6);
    const double mean = (frames.starts.back() - frames.starts.front()) / static_cast<double>(frames.starts.size() - 1);
    EXPECT_NEAR(mean, 1.0 / 60.0, 1e-6);
}

// As on a loaded machine: most sleeps end on time, every fourth a millisecond late. The lead stays short
// of the late ones, so a sleep that ends on time is followed by a short spin or none.
TEST(FramePacer, SleepsThatOftenEndLateCostOnlyAShortSpin) {
    PacerClock clock;
    FramePacer pacer = clock.Pacer();
    const auto everyFourth = [](int32_t i) { return i % 4 == 3 ? 1e-3 : 0.0; };
    RunFrames(clock, pacer, 120, everyFourth);
    const PacedFrames frames = RunFrames(clock, pacer, 120, everyFourth);
    EXPECT_LT(frames.longestSpin, 200e-6);
    EXPECT_LE(pacer.Lead(), FramePacer::kMostLead);
}

// A stall of more than a frame starts the grid anew: the frames after it come a period apart, not
// rushed to catch up.
TEST(FramePacer, AFrameThatMissesAPeriodStartsTheGridAnew) {
    PacerClock clock;
    FramePacer pacer = clock.Pacer();
    RunFrames(clock, pacer, 60, 0.0);
    const double stalled = pacer.WaitForNextFrame(1.0 / 60.0);
    clock.now += 0.1;  // a long frame
    const double after = pacer.WaitForNextFrame(1.0 / 60.0);
    const double next = pacer.WaitForNextFrame(1.0 / 60.0);
    EXPECT_GT(after, stalled + 0.1);
    EXPECT_NEAR(next - after, 1.0 / 60.0, 3e-6);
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
