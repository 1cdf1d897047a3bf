#pragma once

#include <cstdint>
#include <functional>

namespace engine {

// Waits for frame deadlines: it sleeps until shortly before one and spins the rest, so a frame starts
// on time without burning the processor while it waits. It sleeps in two steps: a long sleep to a nap's
// length before the spin, then the nap. A long sleep ends later and less evenly (on a virtual machine
// 0.1 ms late, at times 0.8) than a short one, so the spin need only cover how late naps end. How early
// each step ends follows how much its recent sleeps have overrun: the long sleep by their average, the
// nap by their average and their spread up to a fraction of a millisecond.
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
    // How long before a deadline the long sleep is to end: the window, a nap and how late long sleeps end.
    double NapLead() const;

    // The spin kept when naps overrun by the same amount every time, the most that the window may
    // grow to, and the most it reaches beyond the average overrun: naps whose overrun strays widely
    // (a loaded machine) would otherwise be met by spinning most of a millisecond every frame. Both are
    // small: every microsecond of spin is one of processor time each frame, while a frame that starts a
    // few microseconds late is not seen. One late sleep counts for at most kMostLateStep past where the
    // next step ends, so a lasting change is followed that fast.
    static constexpr double kLeastSpin = 5e-6;
    static constexpr double kMostSpin = 2e-3;
    static constexpr double kMostMargin = 10e-6;
    static constexpr double kMostLateStep = 100e-6;
    // The nap's length: a long sleep may end up to that much later than long sleeps usually do, and
    // the frame still starts on time. And the most that long sleeps are taken to overrun.
    static constexpr double kNap = 1e-3;
    static constexpr double kMostLongOverrun = 2e-3;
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

    // Moving averages of how much long sleeps and naps overran and of how far a nap's overrun strays
    // from that.
    double longOverrun = 100e-6;
    double overrun = 20e-6;
    double spread = 20e-6;
};

}  // namespace engine
