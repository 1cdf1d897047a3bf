#include "engine/reactive/Observable.h"

#include <memory>
#include <vector>

#include "engine/core/Time.h"

namespace engine {

namespace {
// Weak: a wait ends with the subscription that made it, without telling the frame.
std::vector<std::weak_ptr<detail::FrameTimer>> timers;
}  // namespace

double ReactiveFrame::Now() { return Time::TimeSinceStartAsDouble(); }

void ReactiveFrame::Schedule(const std::shared_ptr<detail::FrameTimer>& timer, double dueTime) {
    if (!timer) return;
    timer->DueTime = dueTime;
    timer->Pending = true;
    if (timer->registered) return;
    timer->registered = true;
    timers.push_back(timer);
}

void ReactiveFrame::Tick() {
    const double now = Now();
    // By index: a firing timer may schedule others (chained operators); those due now fire in this pass.
    for (std::size_t i = 0; i < timers.size(); ++i) {
        auto timer = timers[i].lock();
        if (!timer || !timer->Pending || now < timer->DueTime) continue;
        timer->Pending = false;
        timer->Elapse();
    }
    std::erase_if(timers, [](const std::weak_ptr<detail::FrameTimer>& weak) {
        auto timer = weak.lock();
        if (!timer) return true;
        if (timer->Pending) return false;
        timer->registered = false;
        return true;
    });
}

void ReactiveFrame::Reset() {
    auto dropped = std::move(timers);
    timers.clear();
    for (const auto& weak : dropped) {
        if (auto timer = weak.lock()) {
            timer->Pending = false;
            timer->registered = false;
        }
    }
}

}  // namespace engine
