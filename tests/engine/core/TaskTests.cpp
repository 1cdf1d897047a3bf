/*
 * Runs coroutine tasks on a scheduler stepped by hand and checks in which frame their steps happen
 * and how they end. The small coroutines write to the shared trace through Mark, which adds the
 * current frame number; a test starts them with engine::Run or a component's StartTask, moves on
 * with host.Step, then compares the trace. Guard counts the coroutine frames that hold one, which
 * shows whether a stopped task was torn down. SetUp clears the trace but not Guard::alive, so a
 * test that starts guarded tasks must leave none running.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Logger.h"
#include "engine/core/Task.h"
#include "engine/core/TestHost.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

using namespace engine;

namespace {

std::vector<std::string> trace;

void Mark(const std::string& what) { trace.push_back(what + "@" + std::to_string(Time::FrameCount())); }

class TaskTest : public ::testing::Test {
protected:
    void SetUp() override { trace.clear(); }
    TestHost host;
};

// The name is taken by value because a coroutine keeps its parameters in its own frame; a
// reference to the caller's temporary would dangle after the first suspension. With a count of 0
// the task reaches its end without suspending.
Task<void> Frames(std::string name, int32_t count) {
    Mark(name + " start");
    for (int32_t i = 0; i < count; ++i) co_await NextFrame();
    Mark(name + " end");
}

Task<int32_t> Answer(int32_t frames) {
    for (int32_t i = 0; i < frames; ++i) co_await NextFrame();
    co_return 42;
}

// Fails(1) started in frame 0 throws in frame 1, so the exception comes out of a resumed task and
// not out of the call that started it.
Task<void> Fails(int32_t frames) {
    for (int32_t i = 0; i < frames; ++i) co_await NextFrame();
    throw std::runtime_error("broken");
}

TEST_F(TaskTest, FirstStepRunsAtOnceAndNextFrameWaitsOneFrame) {
    // Run carries the task to its first suspension before it returns, so the trace has an entry
    // before any step. Two waits then take two steps, which puts the end in frame 2.
    auto handle = engine::Run(Frames("a", 2));
    EXPECT_EQ(trace, (std::vector<std::string>{"a start@0"}));
    host.Step();
    EXPECT_FALSE(handle.IsDone());
    host.Step();
    EXPECT_TRUE(handle.IsDone());
    EXPECT_EQ(handle.Outcome(), TaskOutcome::Completed);
    EXPECT_EQ(trace.back(), "a end@2");
    EXPECT_EQ(TaskScheduler::RunningCount(), 0);
}

Task<void> Parent() {
    Mark("parent");
    // Answer(2) ends in frame 2 and the parent goes on in that same frame, so Fails(1) starts at 2
    // and throws at 3. A frame lost at either hand-over would shift the marks that follow.
    auto value = co_await Answer(2);
    Mark("parent got " + std::to_string(value));
    try {
        co_await Fails(1);
    } catch (const std::exception& e) {
        Mark(std::string("parent caught ") + e.what());
    }
}

TEST_F(TaskTest, ParentResumesInTheFrameItsChildEndsAndSeesItsFailure) {
    engine::Run(Parent());
    host.Step(4);
    EXPECT_EQ(trace, (std::vector<std::string>{"parent@0", "parent got 42@2", "parent caught broken@3"}));
}

TEST_F(TaskTest, AFailedRootIsLoggedAndReported) {
    std::vector<std::string> errors;
    // Nothing awaits this task, so its exception has nowhere to be rethrown; it has to show in the
    // log, in the outcome passed to onEnd and in the handle.
    Logger::SetSink([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) errors.emplace_back(line);
    });
    TaskOutcome reported = TaskOutcome::Running;
    RunOptions options;
    options.onEnd = [&](TaskOutcome outcome) { reported = outcome; };
    auto handle = engine::Run(Fails(1), options);
    host.Step();
    EXPECT_EQ(reported, TaskOutcome::Failed);
    EXPECT_EQ(handle.Outcome(), TaskOutcome::Failed);
    // Fatal on purpose: the next line reads errors[0], which needs an entry.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("broken"), std::string::npos);
}

Task<void> Waits(double seconds, bool realtime) {
    co_await Delay(seconds, realtime);
    Mark(realtime ? "real" : "scaled");
}

TEST_F(TaskTest, DelaysCountScaledOrRealTime) {
    // A step adds 0.1 s of real time but 0.1 * 0.5 = 0.05 s of scaled time, so the same 0.3 s
    // takes 3 steps by one clock and 6 by the other. Ten steps leave room for both.
    host.SetFrameSeconds(0.1);
    Time::SetTimeScale(0.5f);
    engine::Run(Waits(0.3, false));
    engine::Run(Waits(0.3, true));
    host.Step(10);
    // Real time reaches 0.3 s at frame 3; scaled time, at half speed, at frame 6.
    EXPECT_EQ(trace, (std::vector<std::string>{"real@3", "scaled@6"}));
}

Task<void> Until(std::function<bool()> predicate) {
    co_await WaitUntil(predicate);
    Mark("until");
}

TEST_F(TaskTest, WaitUntilGoesOnAtOnceOrWhenThePredicateTurns) {
    engine::Run(Until([] { return true; }));
    EXPECT_EQ(trace, (std::vector<std::string>{"until@0"}));
    trace.clear();
    // The predicate reads this variable by reference, so a change made between steps is seen at
    // the next poll: three steps pass without effect and the fourth resumes the task.
    bool flag = false;
    engine::Run(Until([&] { return flag; }));
    host.Step(3);
    EXPECT_TRUE(trace.empty());
    flag = true;
    host.Step();
    EXPECT_EQ(trace, (std::vector<std::string>{"until@4"}));
}

struct Countdown : CustomYieldInstruction {
    mutable int32_t left;
    explicit Countdown(int32_t n) : left(n) {}
    // Counts its own calls, which is why left is mutable in a const method. Countdown(2) answers
    // true, true, false; with one poll at the co_await in frame 0 and one in each later frame, the
    // third answer falls in frame 2. An extra poll in a frame would end the wait early.
    bool KeepWaiting() const override { return left-- > 0; }
};

Task<void> Custom() {
    co_await Countdown(2);
    Mark("custom");
}

TEST_F(TaskTest, CustomYieldInstructionIsPolledOncePerFrame) {
    engine::Run(Custom());
    host.Step(3);
    EXPECT_EQ(trace, (std::vector<std::string>{"custom@2"}));
}

// Counts live instances, to see that a stopped task's frame is destroyed.
struct Guard {
    static inline int32_t alive = 0;
    Guard() { ++alive; }
    ~Guard() { --alive; }
};

// The guard is a local of the coroutine, so it lives as long as the frame does. The loop has no
// exit, hence the count can only drop when something destroys the suspended frame.
Task<void> GuardedForever() {
    Guard guard;
    for (;;) co_await NextFrame();
}

TEST_F(TaskTest, StoppingDestroysTheFrameAndReportsOnce) {
    int32_t ends = 0;
    RunOptions options;
    options.onEnd = [&](TaskOutcome outcome) {
        EXPECT_EQ(outcome, TaskOutcome::Stopped);
        ++ends;
    };
    auto handle = engine::Run(GuardedForever(), options);
    host.Step(2);
    EXPECT_EQ(Guard::alive, 1);
    // The frame is gone by the time Stop returns, with no step needed. A second Stop on the
    // finished task must not call onEnd again, which the single end counted below confirms.
    handle.Stop();
    EXPECT_EQ(Guard::alive, 0);
    handle.Stop();
    host.Step();
    EXPECT_EQ(ends, 1);

    CancellationTokenSource source;
    RunOptions cancellable;
    cancellable.token = source.Token();
    auto second = engine::Run(GuardedForever(), cancellable);
    // Cancelling the source ends the task within the call, so the handle is done before another
    // step.
    source.Cancel();
    EXPECT_TRUE(second.IsDone());
    EXPECT_EQ(Guard::alive, 0);
}

struct TaskOwner : Component {};

// Destroys the object that hosts this very task, from inside it. The running code can't be torn
// down under itself, so the frame and its guard go at the second co_await.
Task<void> DestroysItsHost(Ref<GameObject> host) {
    Guard guard;
    co_await NextFrame();
    DestroyImmediate(host);
    Mark("after destroy");  // still runs: a stop takes effect at the next suspension
    co_await NextFrame();
    Mark("never");
}

TEST_F(TaskTest, HostedTasksEndWithTheirComponent) {
    auto go = GameObject::Create("owner");
    auto& owner = go->AddComponent<TaskOwner>();
    auto forever = owner.StartTask(GuardedForever());
    auto self = owner.StartTask(DestroysItsHost(go));
    EXPECT_EQ(Guard::alive, 2);
    // The destroy happens in frame 1 and takes both tasks along: the one waiting and the one
    // running. From here on only the handles are read, since the component behind owner is gone.
    host.Step(3);
    EXPECT_EQ(trace, (std::vector<std::string>{"after destroy@1"}));
    EXPECT_EQ(Guard::alive, 0);
    EXPECT_EQ(forever.Outcome(), TaskOutcome::Stopped);
    EXPECT_EQ(self.Outcome(), TaskOutcome::Stopped);

    auto other = GameObject::Create("other");
    auto& second = other->AddComponent<TaskOwner>();
    auto stopped = second.StartTask(GuardedForever());
    // Stopping a component's tasks doesn't need its object destroyed, and takes effect without a
    // step.
    second.StopAllTasks();
    EXPECT_TRUE(stopped.IsDone());
    EXPECT_EQ(Guard::alive, 0);
}

Task<void> StopsEverything() {
    Guard guard;
    co_await NextFrame();
    // Stops the caller too, yet the call returns here: the mark below is written, and the task
    // ends at its next suspension.
    TaskScheduler::StopAll();
    Mark("stopping");
    co_await NextFrame();
    Mark("never");
}

TEST_F(TaskTest, ATaskCanStopEveryTaskIncludingItself) {
    engine::Run(GuardedForever());
    engine::Run(StopsEverything());
    host.Step(3);
    EXPECT_EQ(trace, (std::vector<std::string>{"stopping@1"}));
    EXPECT_EQ(Guard::alive, 0);
    EXPECT_EQ(TaskScheduler::RunningCount(), 0);
}

// One stack address for each task resumed by EndsNextFrame. Resuming one task from inside another
// would give a new depth each time, so the addresses would drift apart.
std::vector<std::uintptr_t> stackMarks;

Task<void> EndsNextFrame() {
    co_await NextFrame();
    // Locals live in the coroutine frame; the machine frame shows the real stack depth.
    stackMarks.push_back(reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0)));
}

Task<void> EndsAtOnce() { co_return; }

Task<void> Batch(int32_t count, bool suspend) {
    std::vector<Task<void>> tasks;
    for (int32_t i = 0; i < count; ++i) tasks.push_back(suspend ? EndsNextFrame() : EndsAtOnce());
    co_await WhenAll(std::move(tasks));
    Mark("batch");
}

TEST_F(TaskTest, WhenAllOfManyTasksEndingAtOnceDoesNotNest) {
    stackMarks.clear();
    // These tasks finish without suspending, so the whole batch is over inside Run, in frame 0.
    engine::Run(Batch(1000, false));
    EXPECT_EQ(trace, (std::vector<std::string>{"batch@0"}));
    trace.clear();
    engine::Run(Batch(2000, true));
    host.Step();
    EXPECT_EQ(trace, (std::vector<std::string>{"batch@1"}));
    // Must hold before the iterators below are dereferenced, as an empty range would give end().
    // If 2000 resumptions were nested, the addresses would spread far beyond the 4096 bytes
    // allowed.
    ASSERT_EQ(stackMarks.size(), 2000u);
    auto [low, high] = std::minmax_element(stackMarks.begin(), stackMarks.end());
    EXPECT_LT(*high - *low, 4096u);  // every task resumed from the same depth
}

Task<void> Failing(int32_t frames) {
    for (int32_t i = 0; i < frames; ++i) co_await NextFrame();
    throw std::runtime_error("one failed");
}

Task<void> BatchWithFailure() {
    try {
        // Failing(1) throws in frame 1 but x runs until frame 2. The exception is held back until
        // then, so the catch is marked at 2 and x still gets to its end.
        co_await WhenAll(Frames("x", 2), Failing(1));
    } catch (const std::exception& e) {
        Mark(e.what());
    }
}

TEST_F(TaskTest, WhenAllWaitsForAllThenRethrowsTheFirstFailure) {
    engine::Run(BatchWithFailure());
    host.Step(3);
    EXPECT_EQ(trace, (std::vector<std::string>{"x start@0", "x end@2", "one failed@2"}));
}

Task<void> AwaitsHandle(TaskHandle other) {
    try {
        co_await other;
        Mark("other done");
    } catch (const std::exception& e) {
        Mark(std::string("other failed: ") + e.what());
    }
}

TEST_F(TaskTest, AwaitingARunningTaskSeesItsEndAndFailure) {
    // Failing(2) is itself a root and its failure is logged even though another task awaits it;
    // the empty sink keeps that line out of the test output.
    Logger::SetSink([](LogLevel, std::string_view) {});
    // The inner Run is evaluated first, as an argument, so y has started before the task that
    // awaits its handle exists.
    engine::Run(AwaitsHandle(engine::Run(Frames("y", 1))));
    engine::Run(AwaitsHandle(engine::Run(Failing(2))));
    host.Step(3);
    EXPECT_EQ(trace, (std::vector<std::string>{"y start@0", "y end@1", "other done@1", "other failed: one failed@2"}));
}

struct LateProbe : Component {
    void LateUpdate() override { Mark("late"); }
};

Task<void> EndOfFrameTask() {
    co_await EndOfFrame();
    Mark("end of frame");
}

TEST_F(TaskTest, EndOfFrameResumesAfterLateUpdate) {
    auto go = GameObject::Create("late");
    go->AddComponent<LateProbe>();
    // Started before the first step, so it waits through frame 1, in which LateUpdate has to leave
    // its mark first.
    engine::Run(EndOfFrameTask());
    host.Step();
    EXPECT_EQ(trace, (std::vector<std::string>{"late@1", "end of frame@1"}));
}

}  // namespace

namespace {

// Only waits a frame; the stopping is done by the onEnd that its caller attaches.
Task<void> EndsAndStopsAll() {
    co_await NextFrame();
}

Task<void> GuardedUntilNever() {
    Guard guard;
    co_await WaitUntil([] { return false; });
}

// A task's end callback that stops every task, while the scheduler is walking its waits.
TEST_F(TaskTest, StopAllFromAnEndCallbackDuringThePump) {
    for (int i = 0; i < 5; ++i) engine::Run(GuardedUntilNever());  // still waiting when the pump reaches the end
    RunOptions options;
    options.onEnd = [](TaskOutcome) { TaskScheduler::StopAll(); };
    // Started last, so it ends while the five guarded waits are being walked, and StopAll destroys
    // their frames in the middle of that walk.
    engine::Run(EndsAndStopsAll(), options);
    host.Step(3);
    EXPECT_EQ(TaskScheduler::RunningCount(), 0);
    EXPECT_EQ(Guard::alive, 0);
    // The scheduler must still take new work afterwards: started in frame 3, this task ends in
    // frame 4.
    engine::Run(Frames("after", 1));
    host.Step(2);
    EXPECT_EQ(trace.back(), "after end@4");
}

}  // namespace

namespace {

// Overload of the EndsNextFrame without arguments, which records a stack address instead of a
// mark.
Task<void> EndsNextFrame(std::string name) {
    co_await NextFrame();
    Mark(name + " ended");
}

// Tasks that end in the same frame, one of them stopping another from its end callback, leave the
// rest running; stopping those reports them in the order they started.
TEST_F(TaskTest, TasksEndingInTheSameFrameLeaveTheRestInStartOrder) {
    std::vector<std::string> ends;
    std::vector<TaskHandle> handles;
    const std::vector<int32_t> ending{1, 2, 4, 6, 8};
    for (int32_t i = 0; i < 10; ++i) {
        RunOptions options;
        options.onEnd = [&ends, &handles, i](TaskOutcome) {
            ends.push_back(std::to_string(i));
            // By the first step all ten handles are stored, so index 9 exists. The stop reports at
            // once, inside this callback, which puts \"9\" right after \"2\" and before \"4\".
            if (i == 2) handles[9].Stop();
        };
        const bool endsSoon = std::find(ending.begin(), ending.end(), i) != ending.end();
        handles.push_back(engine::Run(endsSoon ? EndsNextFrame(std::to_string(i)) : GuardedForever(), options));
    }
    host.Step();
    EXPECT_EQ(ends, (std::vector<std::string>{"1", "2", "9", "4", "6", "8"}));
    EXPECT_EQ(TaskScheduler::RunningCount(), 4);
    // Ten tasks less five ended and one stopped leaves 0, 3, 5 and 7. This one has no onEnd, so it
    // raises the count to 5 without showing up in ends.
    engine::Run(GuardedForever());
    EXPECT_EQ(TaskScheduler::RunningCount(), 5);
    ends.clear();
    TaskScheduler::StopAll();
    EXPECT_EQ(ends, (std::vector<std::string>{"0", "3", "5", "7"}));
    EXPECT_EQ(TaskScheduler::RunningCount(), 0);
    EXPECT_EQ(Guard::alive, 0);
}

// A frame's waits are walked in the order they were registered, both when the frame takes over the
// waits registered since the last one whole and when some are still waiting from earlier frames.
TEST_F(TaskTest, WaitsKeptFromEarlierFramesResumeBeforeNewerOnes) {
    bool open = false;
    engine::Run(Until([&] { return open; }));  // stays waiting from frame to frame
    engine::Run(Frames("a", 1));
    host.Step();
    // Registered a frame later than the predicate wait, which is still pending. Both can go on in
    // frame 2, and the older wait has to come first.
    engine::Run(Frames("b", 1));
    open = true;
    host.Step();
    EXPECT_EQ(trace, (std::vector<std::string>{"a start@0", "a end@1", "b start@1", "until@2", "b end@2"}));
    trace.clear();
    // No wait is left over now. In frame 3 c resumes and waits again while d ends; c follows in
    // frame 4.
    engine::Run(Frames("c", 2));
    engine::Run(Frames("d", 1));
    host.Step(2);
    EXPECT_EQ(trace, (std::vector<std::string>{"c start@2", "d start@2", "d end@3", "c end@4"}));
    EXPECT_EQ(TaskScheduler::RunningCount(), 0);
}

// Many starts on one component, with some of its tasks ending between them: the component's end
// still stops every task that runs.
TEST_F(TaskTest, AComponentStopsAllItsTasksAfterManyStartsAndEnds) {
    auto go = GameObject::Create("busy");
    auto& owner = go->AddComponent<TaskOwner>();
    std::vector<TaskHandle> handles;
    for (int32_t round = 0; round < 5; ++round) {
        // Even i gives 4 tasks that end in the following step, odd i gives 3 that never do. Over
        // five rounds that makes 20 completed and 15 still running when the object is destroyed.
        for (int32_t i = 0; i < 7; ++i) handles.push_back(owner.StartTask(i % 2 == 0 ? EndsNextFrame("r") : GuardedForever()));
        host.Step();
    }
    EXPECT_EQ(Guard::alive, 15);
    DestroyImmediate(go);
    int32_t completed = 0, stopped = 0;
    // Handles outlive their tasks: the outcome can still be read after the component and the
    // coroutine frames are gone.
    for (const auto& handle : handles) {
        completed += handle.Outcome() == TaskOutcome::Completed;
        stopped += handle.Outcome() == TaskOutcome::Stopped;
    }
    EXPECT_EQ(completed, 20);
    EXPECT_EQ(stopped, 15);
    EXPECT_EQ(Guard::alive, 0);
    EXPECT_EQ(TaskScheduler::RunningCount(), 0);
}

}  // namespace
