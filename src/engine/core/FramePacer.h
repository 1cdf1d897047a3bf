#pragma once

#include <cstdint>
#include <functional>

namespace engine {

// Waits for frame deadlines: it sleeps until shortly before one and spins the rest, so a frame starts
// on time without burning the processor while it waits. It sleeps once a frame: every wake-up costs
// the thread processor time (on a virtual machine tens of microseconds), and a second, short sleep
// before the spin ends no more evenly than the long one. How early the sleep ends follows how much its
// recent sleeps have overrun: their average, and their spread up to a fraction of a millisecond.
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
    // How long before a deadline the pacer stops sleeping and spins.
    double SpinWindow() const;

    // The spin kept when sleeps overrun by the same amount every time, the most that the window may
    // grow to, and the most it reaches beyond the average overrun: sleeps whose overrun strays widely
    // (a loaded machine) would otherwise be met by spinning most of a millisecond every frame. Both are
    // small: every microsecond of spin is one of processor time each frame, while a frame that starts a
    // few microseconds late is not seen. One late sleep counts for at most kMostLateStep past the window,
    // so a lasting change is followed that fast.
    static constexpr double kLeastSpin = 5e-6;
    static constexpr double kMostSpin = 2e-3;
    static constexpr double kMostMargin = 10e-6;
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
};

}  // namespace engine
