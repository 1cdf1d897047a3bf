#pragma once

#include <cstdint>
#include <functional>

namespace engine {

// Waits for frame deadlines with one sleep a frame. Every wake-up costs the thread processor time (on a
// virtual machine tens of microseconds) and so does every microsecond spun on the clock, while a frame
// that starts a few tens of microseconds late is not seen. So the sleep aims to end a little before the
// deadline by how much sleeps have lately overrun at the least (their average less twice their spread):
// most frames wake just after their deadline and start at once, and the few that wake before it spin
// the rest. A frame never starts before its deadline.
class FramePacer {
public:
    // Reads seconds on a steady clock.
    using ReadClock = std::function<double()>;
    // Sleeps at least `seconds`.
    using SleepFor = std::function<void(double seconds)>;

    // The steady clock and the thread's sleep.
    FramePacer();
    FramePacer(ReadClock readClock, SleepFor sleepFor);

    double Now() const { return readClock(); }
    // Returns once the clock has reached `deadline`, with the time read then.
    double WaitUntil(double deadline);
    // Waits for the next frame of a steady grid of `period` seconds, the first a period after the first
    // call, and returns the time read then. Frames that start late do not slow the grid; a frame that
    // misses a whole period (a stall, a long frame) starts the grid anew, so the frames after it are
    // not rushed to catch up.
    double WaitForNextFrame(double period);
    // How long before a deadline the sleep aims to end.
    double Lead() const;

    // The most the lead may grow to: sleeps that overrun by more than this (a loaded machine) are met
    // late rather than by sleeping short and spinning. One late sleep counts for at most kMostLateStep
    // past the lead, so a rare stall moves the averages a little only and a lasting change is still
    // followed that fast a frame.
    static constexpr double kMostLead = 2e-3;
    static constexpr double kMostLateStep = 100e-6;
    // The scheduler's time slice the steady-clock pacer asks for its thread, on Linux: a thread that
    // wakes with a short slice is run sooner when every core is busy, so a loaded machine delays its
    // frames less. Its share of the processor stays the same.
    static constexpr std::uint64_t kSliceNanoseconds = 300'000;
    // The slice the kernel keeps for the calling thread; 0 where it keeps none or cannot tell.
    static std::uint64_t ThreadSliceNanoseconds();

private:
    ReadClock readClock;
    SleepFor sleepFor;
    // Sleeps until `until`, again if one ends early (a signal); returns the time read on waking.
    // `late` is how late the last one ended, or negative when none was slept.
    double SleepUntil(double time, double until, double& late);

    // Moving averages of how much sleeps overran and of how far an overrun strays from that.
    double overrun = 100e-6;
    double spread = 20e-6;
    // The deadline of the grid's last frame; negative before the first.
    double gridDeadline = -1.0;
};

}  // namespace engine
