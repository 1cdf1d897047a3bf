#include "engine/core/Task.h"

#include <algorithm>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Logger.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {

// The scheduler's record of one started root task and every task it awaits.
class TaskJob : public std::enable_shared_from_this<TaskJob> {
public:
    std::coroutine_handle<> root;
    detail::PromiseBase* rootPromise = nullptr;
    std::function<void(TaskOutcome)> onEnd;
    std::exception_ptr exception;
    Subscription cancelRegistration;
    std::vector<std::pair<std::shared_ptr<TaskJob>, std::coroutine_handle<>>> waiters;
    TaskOutcome outcome = TaskOutcome::Running;
    // Its place in the scheduler's live list.
    std::size_t liveSlot = 0;
    // The component whose list holds it, told when it ends.
    Component* host = nullptr;
    int32_t running = 0;
    bool stopRequested = false;

    bool Finished() const { return outcome != TaskOutcome::Running; }
};

namespace {

enum class WaitKind { Frame, ScaledTime, RealTime, Predicate };

struct Wait {
    std::shared_ptr<TaskJob> job;
    std::coroutine_handle<> handle;
    WaitKind kind;
    int32_t frame;
    double until = 0.0;
    std::function<bool()> predicate;
};

struct Ready {
    std::shared_ptr<TaskJob> job;
    std::coroutine_handle<> handle;
};

struct SchedulerState {
    std::vector<Wait> waits;
    std::vector<Wait> incoming;
    std::vector<Ready> endOfFrame;
    std::vector<Ready> ready;
    // Running jobs in start order; an ended one leaves a hole until holes are half the list.
    std::vector<std::shared_ptr<TaskJob>> live;
    std::size_t liveHoles = 0;
    // While the waits are being walked they must not be cleared under the walk.
    bool pumping = false;
};

SchedulerState& Scheduler() {
    static SchedulerState state;
    return state;
}

std::shared_ptr<TaskJob> Shared(TaskJob* job) {
    if (!job) throw std::logic_error("a task awaited outside of a started task");
    return job->shared_from_this();
}

void JoinLive(const std::shared_ptr<TaskJob>& job) {
    auto& state = Scheduler();
    job->liveSlot = state.live.size();
    state.live.push_back(job);
}

// Closes the holes of the live list once they are half of it. Not while the waits are walked: the jobs
// still running would each be touched to move them, and when many end in one frame they are touched again
// as they end; the walk closes the holes once it is done.
void CompactLive() {
    auto& state = Scheduler();
    if (state.pumping || state.liveHoles * 2 <= state.live.size()) return;
    std::size_t kept = 0;
    for (std::size_t slot = 0; slot < state.live.size(); ++slot) {
        if (!state.live[slot]) continue;
        state.live[slot]->liveSlot = kept;
        if (kept != slot) state.live[kept] = std::move(state.live[slot]);
        ++kept;
    }
    state.live.resize(kept);
    state.liveHoles = 0;
}

void LeaveLive(TaskJob& job) {
    auto& state = Scheduler();
    state.live[job.liveSlot] = nullptr;
    ++state.liveHoles;
    CompactLive();
}

void Finish(TaskJob& job, TaskOutcome outcome) {
    if (job.Finished()) return;
    auto keepAlive = job.shared_from_this();
    job.outcome = outcome;
    if (outcome == TaskOutcome::Failed) job.exception = job.rootPromise->exception;
    job.cancelRegistration.Dispose();
    if (job.root) std::exchange(job.root, nullptr).destroy();
    job.rootPromise = nullptr;

    LeaveLive(job);
    if (Component* host = std::exchange(job.host, nullptr)) World::HostedTaskEnded(*host);

    for (auto& [waiter, handle] : job.waiters) Scheduler().ready.push_back({std::move(waiter), handle});
    job.waiters.clear();

    if (outcome == TaskOutcome::Failed) {
        try {
            std::rethrow_exception(job.exception);
        } catch (const std::exception& e) {
            Logger::Error(std::string("task failed: ") + e.what());
        } catch (...) {
            Logger::Error("task failed with a non-standard exception");
        }
    }
    if (auto onEnd = std::move(job.onEnd)) {
        try {
            onEnd(outcome);
        } catch (const std::exception& e) {
            Logger::Error(std::string("task end callback failed: ") + e.what());
        }
    }
}

// After a step: a finished root completes the job, a requested stop ends it.
void Settle(TaskJob& job) {
    if (job.running > 0 || job.Finished()) return;
    if (job.root.done()) {
        Finish(job, job.rootPromise->exception ? TaskOutcome::Failed : TaskOutcome::Completed);
    } else if (job.stopRequested) {
        Finish(job, TaskOutcome::Stopped);
    }
}

void Resume(const std::shared_ptr<TaskJob>& job, std::coroutine_handle<> handle) {
    if (job->Finished()) return;
    if (job->stopRequested) {
        Settle(*job);
        return;
    }
    World::CallbackScope scope;
    ++job->running;
    handle.resume();
    --job->running;
    Settle(*job);
}

void RequestStop(TaskJob& job) {
    if (job.Finished()) return;
    job.stopRequested = true;
    Settle(job);
}

void DrainReady() {
    auto& ready = Scheduler().ready;
    // Resuming may queue more; take them in order until none is left.
    for (std::size_t i = 0; i < ready.size(); ++i) {
        Ready item = std::move(ready[i]);
        Resume(item.job, item.handle);
    }
    ready.clear();
}

bool WaitIsOver(Wait& wait) {
    if (Time::FrameCount() <= wait.frame) return false;
    switch (wait.kind) {
    case WaitKind::Frame: return true;
    case WaitKind::ScaledTime: return Time::TimeSinceStartAsDouble() >= wait.until;
    case WaitKind::RealTime: return Time::RealtimeSinceStartupAsDouble() >= wait.until;
    case WaitKind::Predicate: return wait.predicate();
    }
    return true;
}

void AddWait(TaskJob* job, std::coroutine_handle<> handle, WaitKind kind, double until,
             std::function<bool()> predicate = nullptr) {
    Scheduler().incoming.push_back({Shared(job), handle, kind, Time::FrameCount(), until, std::move(predicate)});
}

}  // namespace

// ---- Promise and awaitable hooks ----------------------------------------------------------------

std::coroutine_handle<> detail::PromiseBase::NextAfterFinish() noexcept {
    if (group) {
        if (--group->remaining == 0) return group->parent;
        return std::noop_coroutine();
    }
    if (continuation) return continuation;
    return std::noop_coroutine();
}

void detail::WaitNextFrame(TaskJob* job, std::coroutine_handle<> handle) {
    AddWait(job, handle, WaitKind::Frame, 0.0);
}

void detail::WaitEndOfFrame(TaskJob* job, std::coroutine_handle<> handle) {
    Scheduler().endOfFrame.push_back({Shared(job), handle});
}

void detail::WaitSeconds(TaskJob* job, std::coroutine_handle<> handle, double seconds, bool realtime) {
    if (realtime) {
        AddWait(job, handle, WaitKind::RealTime, Time::RealtimeSinceStartupAsDouble() + seconds);
    } else {
        AddWait(job, handle, WaitKind::ScaledTime, Time::TimeSinceStartAsDouble() + seconds);
    }
}

void detail::WaitPredicate(TaskJob* job, std::coroutine_handle<> handle, std::function<bool()> done) {
    AddWait(job, handle, WaitKind::Predicate, 0.0, std::move(done));
}

bool detail::IsStopping(TaskJob* job) { return job && (job->stopRequested || job->Finished()); }
bool detail::IsFinished(const TaskJob* job) { return job->Finished(); }

void detail::AddJobWaiter(TaskJob* target, TaskJob* waiter, std::coroutine_handle<> handle) {
    target->waiters.emplace_back(Shared(waiter), handle);
}

void detail::RethrowIfFailed(const TaskJob* job) {
    if (job && job->outcome == TaskOutcome::Failed && job->exception) std::rethrow_exception(job->exception);
}

bool WhenAll::Start(TaskJob* job, std::coroutine_handle<> parent) {
    state.remaining = tasks.size() + 1;
    state.parent = parent;
    // A task that ends during its first step only counts down; the last one to end resumes the parent,
    // so many tasks ending at once never nest.
    for (auto& task : tasks) {
        if (detail::IsStopping(job)) break;
        auto& promise = task.handle.promise();
        promise.job = job;
        promise.group = &state;
        task.handle.resume();
    }
    return --state.remaining != 0;
}

void WhenAll::await_resume() {
    for (auto& task : tasks)
        if (task.handle && task.handle.promise().exception) std::rethrow_exception(task.handle.promise().exception);
}

// ---- Cancellation -------------------------------------------------------------------------------

namespace detail {
struct CancelState {
    bool cancelled = false;
    int32_t nextId = 0;
    std::vector<std::pair<int32_t, std::function<void()>>> callbacks;
};
}  // namespace detail

bool CancellationToken::IsCancellationRequested() const { return state && state->cancelled; }

Subscription CancellationToken::Register(std::function<void()> callback) const {
    if (!state) return {};
    if (state->cancelled) {
        callback();
        return {};
    }
    int32_t id = state->nextId++;
    state->callbacks.emplace_back(id, std::move(callback));
    return Subscription([weak = std::weak_ptr<detail::CancelState>(state), id] {
        auto locked = weak.lock();
        if (!locked) return;
        auto& list = locked->callbacks;
        list.erase(std::remove_if(list.begin(), list.end(), [id](const auto& entry) { return entry.first == id; }),
                   list.end());
    });
}

CancellationTokenSource::CancellationTokenSource() : state(std::make_shared<detail::CancelState>()) {}

void CancellationTokenSource::Cancel() {
    if (state->cancelled) return;
    state->cancelled = true;
    auto callbacks = std::move(state->callbacks);
    state->callbacks.clear();
    for (auto& [id, callback] : callbacks) callback();
}

bool CancellationTokenSource::IsCancellationRequested() const { return state->cancelled; }

// ---- Handles and the scheduler ------------------------------------------------------------------

bool TaskHandle::IsDone() const { return !job || job->Finished(); }
TaskOutcome TaskHandle::Outcome() const { return job ? job->outcome : TaskOutcome::Stopped; }
std::exception_ptr TaskHandle::Exception() const { return job ? job->exception : nullptr; }
void TaskHandle::Stop() const {
    if (job) RequestStop(*job);
}

TaskHandle Run(Task<void> task, RunOptions options) {
    auto handle = task.Release();
    if (!handle) return {};
    auto job = std::make_shared<TaskJob>();
    job->root = handle;
    job->rootPromise = &handle.promise();
    job->onEnd = std::move(options.onEnd);
    handle.promise().job = job.get();
    JoinLive(job);

    if (options.owner) World::HostTask(*options.owner, job);
    if (options.token.CanBeCanceled()) {
        job->cancelRegistration = options.token.Register([weak = std::weak_ptr<TaskJob>(job)] {
            if (auto locked = weak.lock()) RequestStop(*locked);
        });
    }
    if (job->stopRequested || (options.owner && options.owner->IsDestroyed())) {
        Finish(*job, TaskOutcome::Stopped);
        return TaskHandle(job);
    }
    Resume(job, handle);
    return TaskHandle(job);
}

void TaskScheduler::Pump() {
    auto& state = Scheduler();
    DrainReady();
    if (state.waits.empty()) {
        // Only the waits registered since the last pump: take them whole instead of moving each.
        state.waits.swap(state.incoming);
    } else if (!state.incoming.empty()) {
        state.waits.insert(state.waits.end(), std::make_move_iterator(state.incoming.begin()),
                           std::make_move_iterator(state.incoming.end()));
        state.incoming.clear();
    }
    // Resumed tasks register new waits in `incoming`, so this list holds still while it is walked.
    state.pumping = true;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < state.waits.size(); ++i) {
        Wait& wait = state.waits[i];
        if (wait.job->Finished()) continue;
        bool over;
        try {
            over = WaitIsOver(wait);
        } catch (const std::exception& e) {
            Logger::Error(std::string("task wait condition failed: ") + e.what());
            RequestStop(*wait.job);
            continue;
        }
        if (!over) {
            if (kept != i) state.waits[kept] = std::move(wait);
            ++kept;
            continue;
        }
        auto job = std::move(wait.job);
        Resume(job, wait.handle);
        DrainReady();
    }
    state.waits.resize(kept);
    state.pumping = false;
    CompactLive();
    DrainReady();
}

void TaskScheduler::PumpEndOfFrame() {
    auto waiting = std::move(Scheduler().endOfFrame);
    Scheduler().endOfFrame.clear();
    for (auto& item : waiting) {
        Resume(item.job, item.handle);
        DrainReady();
    }
}

void TaskScheduler::StopAll() {
    auto live = Scheduler().live;
    for (auto& job : live) {
        if (!job) continue;
        job->stopRequested = true;
        if (job->running == 0) Finish(*job, TaskOutcome::Stopped);
    }
    auto& state = Scheduler();
    if (RunningCount() == 0 && !state.pumping) {
        state.waits.clear();
        state.incoming.clear();
        state.endOfFrame.clear();
        state.ready.clear();
    }
}

int32_t TaskScheduler::RunningCount() { return static_cast<int32_t>(Scheduler().live.size() - Scheduler().liveHoles); }

void World::StopHostedTasks(Component& component) {
    ForgetHostedTasks(component);
    auto tasks = std::move(component.tasks);
    component.tasks.clear();
    for (auto& job : tasks) RequestStop(*job);
}

void World::ForgetHostedTasks(Component& component) {
    for (auto& job : component.tasks) job->host = nullptr;
    component.endedTasks = 0;
}

void World::HostTask(Component& component, const std::shared_ptr<TaskJob>& job) {
    auto& tasks = component.tasks;
    // Ended tasks are swept only when the list is full and some have ended, and room is left for as
    // many starts as remain, so each start pays a constant share of the sweeps. A sweep reads every
    // task, which is far in memory when there are many: none is made while all still run.
    if (tasks.size() == tasks.capacity()) {
        if (component.endedTasks > 0) {
            std::erase_if(tasks, [](const auto& j) { return j->Finished(); });
            component.endedTasks = 0;
        }
        tasks.reserve(2 * tasks.size());
    }
    job->host = &component;
    tasks.push_back(job);
}

}  // namespace engine
