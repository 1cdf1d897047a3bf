#include "engine/core/FramePacer.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>
#include <utility>

#ifdef __linux__
#include <sys/prctl.h>
#endif

namespace engine {

namespace {

// The weights of the newest sleep in the moving averages, and how many spreads the window holds
// beyond the average overrun.
constexpr double kOverrunWeight = 1.0 / 8.0;
constexpr double kSpreadWeight = 1.0 / 4.0;
constexpr double kSpreads = 4.0;
// An overrun counts for at most this many windows: a rare stall widens the window for a few frames
// only, while a lasting change still doubles it frame by frame.
constexpr double kMostOverrunInWindows = 2.0;

double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void SleepSeconds(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

}  // namespace

FramePacer::FramePacer() : FramePacer(SteadySeconds, SleepSeconds) {
#ifdef __linux__
    // By default the kernel may end a sleep 50 µs late, to batch wake-ups; the pacer's sleeps must end
    // as asked, or it spins longer to make up for them.
    prctl(PR_SET_TIMERSLACK, 1UL);
#endif
}

FramePacer::FramePacer(ReadClock readClock, SleepFor sleepFor)
    : readClock(std::move(readClock)), sleepFor(std::move(sleepFor)) {}

double FramePacer::SpinWindow() const { return std::min(kMostSpin, kLeastSpin + overrun + kSpreads * spread); }

double FramePacer::WaitUntil(double deadline) {
    double time = readClock();
    while (time < deadline) {
        const double asleep = deadline - time - SpinWindow();
        if (asleep <= 0.0) {
            time = readClock();
            continue;
        }
        sleepFor(asleep);
        const double woke = readClock();
        // A sleep that ended early (a signal) says nothing about lateness.
        const double late = std::clamp(woke - time - asleep, 0.0, kMostOverrunInWindows * SpinWindow());
        spread += (std::abs(late - overrun) - spread) * kSpreadWeight;
        overrun += (late - overrun) * kOverrunWeight;
        time = woke;
    }
    return time;
}

}  // namespace engine
