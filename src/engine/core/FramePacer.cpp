#include "engine/core/FramePacer.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <thread>
#include <utility>

#ifdef __linux__
#include <sys/prctl.h>
#include <sched.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace engine {

namespace {

// The weights of the newest sleep in the moving averages, and how many spreads the lead keeps short of
// the average overrun.
constexpr double kOverrunWeight = 1.0 / 8.0;
// Overruns that grow are followed faster, so that frames start late for a few frames only.
constexpr double kRiseWeight = 1.0 / 4.0;
constexpr double kSpreadWeight = 1.0 / 4.0;
constexpr double kSpreads = 2.0;

// Moves an average of how late sleeps end toward `late`, faster when they end later.
void FollowLateness(double& average, double late) {
    average += (late - average) * (late > average ? kRiseWeight : kOverrunWeight);
}

double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void SleepSeconds(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

#ifdef __linux__
// The kernel's scheduling attributes, as its system calls read and write them.
struct PacerSchedAttributes {
    std::uint32_t size;
    std::uint32_t sched_policy;
    std::uint64_t sched_flags;
    std::int32_t sched_nice;
    std::uint32_t sched_priority;
    std::uint64_t sched_runtime;
    std::uint64_t sched_deadline;
    std::uint64_t sched_period;
};

bool ReadThreadSchedAttributes(PacerSchedAttributes& attributes) {
    attributes = {};
    attributes.size = sizeof attributes;
    return syscall(SYS_sched_getattr, 0, &attributes, sizeof attributes, 0) == 0;
}

void AskShortSlice() {
    PacerSchedAttributes attributes;
    if (!ReadThreadSchedAttributes(attributes) || attributes.sched_policy != SCHED_OTHER) return;
    attributes.sched_runtime = FramePacer::kSliceNanoseconds;
    // A kernel without custom slices refuses or ignores it; either is fine.
    syscall(SYS_sched_setattr, 0, &attributes, 0);
}
#endif

}  // namespace

FramePacer::FramePacer() : FramePacer(SteadySeconds, SleepSeconds) {
#ifdef __linux__
    // By default the kernel may end a sleep 50 µs late, to batch wake-ups; the pacer's sleeps must end
    // as asked, or frames start later.
    prctl(PR_SET_TIMERSLACK, 1UL);
    AskShortSlice();
#endif
}

std::uint64_t FramePacer::ThreadSliceNanoseconds() {
#ifdef __linux__
    PacerSchedAttributes attributes;
    return ReadThreadSchedAttributes(attributes) ? attributes.sched_runtime : 0;
#else
    return 0;
#endif
}

FramePacer::FramePacer(ReadClock readClock, SleepFor sleepFor)
    : readClock(std::move(readClock)), sleepFor(std::move(sleepFor)) {}

double FramePacer::Lead() const { return std::clamp(overrun - kSpreads * spread, 0.0, kMostLead); }

double FramePacer::SleepUntil(double time, double until, double& late) {
    late = -1.0;
    while (time < until) {
        sleepFor(until - time);
        time = readClock();
        // An early end says nothing about lateness.
        if (time >= until) late = time - until;
    }
    return time;
}

double FramePacer::WaitUntil(double deadline) {
    const double lead = Lead();
    double late;
    double time = SleepUntil(readClock(), deadline - lead, late);
    if (late >= 0.0) {
        late = std::min(late, lead + kMostLateStep);
        spread += (std::abs(late - overrun) - spread) * kSpreadWeight;
        FollowLateness(overrun, late);
    }
    while (time < deadline) time = readClock();
    return time;
}

double FramePacer::WaitForNextFrame(double period) {
    if (gridDeadline < 0.0) gridDeadline = readClock();
    gridDeadline += period;
    const double time = WaitUntil(gridDeadline);
    if (time - gridDeadline >= period) gridDeadline = time;
    return time;
}

}  // namespace engine
