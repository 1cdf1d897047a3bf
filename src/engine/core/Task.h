#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/reactive/Subscription.h"

// Coroutine tasks resumed by the frame loop on the main thread.
//
// A task is lazy: it starts when it is awaited or handed to Run / Component::StartTask, and its first
// step then runs at once, up to its first suspension. An awaiting parent resumes in the frame its child
// ends. Stopping a task takes effect at its next suspension, where its frames are destroyed.
// Take coroutine parameters by value; write `auto x = co_await f();` as its own statement.

namespace engine {

class Component;
class TaskJob;
template <class T>
class Task;

enum class TaskOutcome { Running, Completed, Failed, Stopped };

namespace detail {

struct WhenAllState {
    std::size_t remaining = 0;
    std::coroutine_handle<> parent;
};

struct PromiseBase {
    std::coroutine_handle<> continuation;
    std::exception_ptr exception;
    TaskJob* job = nullptr;
    WhenAllState* group = nullptr;

    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        template <class P>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<P> self) noexcept {
            return self.promise().NextAfterFinish();
        }
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept { exception = std::current_exception(); }
    std::coroutine_handle<> NextAfterFinish() noexcept;
};

// Scheduler entry points for the awaitables below.
void WaitNextFrame(TaskJob* job, std::coroutine_handle<> handle);
void WaitEndOfFrame(TaskJob* job, std::coroutine_handle<> handle);
void WaitSeconds(TaskJob* job, std::coroutine_handle<> handle, double seconds, bool realtime);
void WaitPredicate(TaskJob* job, std::coroutine_handle<> handle, std::function<bool()> done);
bool IsStopping(TaskJob* job);
bool IsFinished(const TaskJob* job);
void AddJobWaiter(TaskJob* target, TaskJob* waiter, std::coroutine_handle<> handle);
void RethrowIfFailed(const TaskJob* job);

template <class P>
TaskJob* JobOf(std::coroutine_handle<P> handle) {
    static_assert(std::is_base_of_v<PromiseBase, P>, "only tasks can await engine awaitables");
    return handle.promise().job;
}

template <class T>
struct ValuePromise : PromiseBase {
    std::optional<T> value;
    template <class U>
    void return_value(U&& result) {
        value.emplace(std::forward<U>(result));
    }
    T TakeValue() { return std::move(*value); }
};
struct VoidPromise : PromiseBase {
    void return_void() noexcept {}
    void TakeValue() {}
};

}  // namespace detail

template <class T = void>
class [[nodiscard]] Task {
public:
    struct promise_type : std::conditional_t<std::is_void_v<T>, detail::VoidPromise, detail::ValuePromise<T>> {
        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    Task(Task&& other) noexcept : handle(std::exchange(other.handle, nullptr)) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            if (handle) handle.destroy();
            handle = std::exchange(other.handle, nullptr);
        }
        return *this;
    }
    ~Task() {
        if (handle) handle.destroy();
    }

    bool Valid() const { return static_cast<bool>(handle); }
    bool IsDone() const { return handle && handle.done(); }

    struct Awaiter {
        Handle handle;
        bool await_ready() const noexcept { return !handle || handle.done(); }
        template <class P>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<P> parent) noexcept {
            handle.promise().continuation = parent;
            handle.promise().job = detail::JobOf(parent);
            return handle;
        }
        T await_resume() {
            if (!handle) throw std::logic_error("awaited an empty task");
            if (handle.promise().exception) std::rethrow_exception(handle.promise().exception);
            return handle.promise().TakeValue();
        }
    };
    Awaiter operator co_await() && noexcept { return Awaiter{handle}; }
    Awaiter operator co_await() & noexcept { return Awaiter{handle}; }

    // Hands the coroutine frame to the caller (the scheduler takes roots this way).
    Handle Release() noexcept { return std::exchange(handle, nullptr); }

private:
    friend class WhenAll;
    explicit Task(Handle h) : handle(h) {}
    Handle handle;
};

// ---- Cancellation -------------------------------------------------------------------------------

namespace detail {
struct CancelState;
}

class CancellationToken {
public:
    CancellationToken() = default;
    bool IsCancellationRequested() const;
    bool CanBeCanceled() const { return static_cast<bool>(state); }
    // Calls `callback` once when cancellation is requested (at once when it already was).
    Subscription Register(std::function<void()> callback) const;

private:
    friend class CancellationTokenSource;
    explicit CancellationToken(std::shared_ptr<detail::CancelState> state) : state(std::move(state)) {}
    std::shared_ptr<detail::CancelState> state;
};

class CancellationTokenSource {
public:
    CancellationTokenSource();
    CancellationToken Token() const { return CancellationToken(state); }
    void Cancel();
    bool IsCancellationRequested() const;

private:
    std::shared_ptr<detail::CancelState> state;
};

// ---- Running tasks ------------------------------------------------------------------------------

// A started task, seen from outside: its state, a way to stop it, and an awaitable end.
class TaskHandle {
public:
    TaskHandle() = default;
    explicit TaskHandle(std::shared_ptr<TaskJob> job) : job(std::move(job)) {}

    bool IsValid() const { return static_cast<bool>(job); }
    bool IsDone() const;
    TaskOutcome Outcome() const;
    std::exception_ptr Exception() const;
    // Stops the task at its next suspension (at once when it is suspended now).
    void Stop() const;

    struct Awaiter {
        std::shared_ptr<TaskJob> job;
        bool await_ready() const noexcept { return !job || detail::IsFinished(job.get()); }
        template <class P>
        void await_suspend(std::coroutine_handle<P> awaiting) {
            detail::AddJobWaiter(job.get(), detail::JobOf(awaiting), awaiting);
        }
        // A failure of the awaited task reaches its awaiter.
        void await_resume() const { detail::RethrowIfFailed(job.get()); }
    };
    Awaiter operator co_await() const { return Awaiter{job}; }

private:
    std::shared_ptr<TaskJob> job;
};

struct RunOptions {
    // The task ends when this component is destroyed.
    Component* owner = nullptr;
    // The task stops when this token is cancelled.
    CancellationToken token;
    // Called exactly once when the task ends, whatever the way.
    std::function<void(TaskOutcome)> onEnd;
};

// Starts a task: its first step runs now.
TaskHandle Run(Task<void> task, RunOptions options = {});

// The scheduler's side, for hosts and tests.
class TaskScheduler {
public:
    // The frame's task phase: resumes every task whose wait is over.
    static void Pump();
    // Resumes the tasks waiting for the end of the frame.
    static void PumpEndOfFrame();
    // Stops every running task now.
    static void StopAll();
    static int32_t RunningCount();
    static void Reset() { StopAll(); }
};

// ---- Awaitables ---------------------------------------------------------------------------------

// Resumes in the next frame's task phase.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> handle) {
        detail::WaitNextFrame(detail::JobOf(handle), handle);
    }
    void await_resume() const noexcept {}
};

// Resumes at the end of the current frame, after rendering's preparation and before deferred destroys.
struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> handle) {
        detail::WaitEndOfFrame(detail::JobOf(handle), handle);
    }
    void await_resume() const noexcept {}
};

// Resumes in the first frame, after this one, at which `seconds` have passed: of scaled frame time,
// or of real time.
struct Delay {
    explicit Delay(double seconds, bool realtime = false) : seconds(seconds), realtime(realtime) {}
    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> handle) {
        detail::WaitSeconds(detail::JobOf(handle), handle, seconds, realtime);
    }
    void await_resume() const noexcept {}
    double seconds;
    bool realtime;
};
inline Delay DelayRealtime(double seconds) { return Delay(seconds, true); }

// Goes on at once when the predicate already holds, otherwise checks it once a frame.
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> predicate) : predicate(std::move(predicate)) {}
    bool await_ready() const { return predicate(); }
    template <class P>
    void await_suspend(std::coroutine_handle<P> handle) {
        detail::WaitPredicate(detail::JobOf(handle), handle, std::move(predicate));
    }
    void await_resume() const noexcept {}
    std::function<bool()> predicate;
};
inline WaitUntil WaitWhile(std::function<bool()> predicate) {
    return WaitUntil([p = std::move(predicate)] { return !p(); });
}

// A wait of its own kind: the task goes on once KeepWaiting() turns false (checked once a frame).
// The instruction must outlive the wait; awaiting a temporary is fine.
class CustomYieldInstruction {
public:
    virtual ~CustomYieldInstruction() = default;
    virtual bool KeepWaiting() const = 0;

    struct Awaiter {
        const CustomYieldInstruction* instruction;
        bool await_ready() const { return !instruction->KeepWaiting(); }
        template <class P>
        void await_suspend(std::coroutine_handle<P> handle) {
            detail::WaitPredicate(detail::JobOf(handle), handle, [i = instruction] { return !i->KeepWaiting(); });
        }
        void await_resume() const noexcept {}
    };
    Awaiter operator co_await() const { return Awaiter{this}; }
};

// Starts every task at once and goes on when all have ended; the first failure is rethrown then.
class WhenAll {
public:
    explicit WhenAll(std::vector<Task<void>> tasks) : tasks(std::move(tasks)) {}
    template <class... Tasks>
        requires(sizeof...(Tasks) > 1 && (std::is_same_v<Tasks, Task<void>> && ...))
    explicit WhenAll(Tasks&&... each) {
        (tasks.push_back(std::move(each)), ...);
    }

    bool await_ready() const noexcept { return tasks.empty(); }
    template <class P>
    bool await_suspend(std::coroutine_handle<P> parent) {
        return Start(detail::JobOf(parent), parent);
    }
    void await_resume();

private:
    bool Start(TaskJob* job, std::coroutine_handle<> parent);

    std::vector<Task<void>> tasks;
    detail::WhenAllState state;
};

}  // namespace engine
