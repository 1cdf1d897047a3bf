/*
 * Checks the two task runners: LoomTask, which counts running tasks by level, and MultiTask, which
 * collects tasks and runs them as one batch. Small coroutines that wait for a flag, wait some
 * frames or fail are handed to a runner, and the test host is stepped frame by frame while
 * counters and results are compared. Both runners keep static state and share a hidden host
 * object, so the fixture resets and initialises them for each test. Much of the file concerns
 * counters staying right when tasks fail or are stopped early.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Logger.h"
#include "engine/core/Task.h"
#include "engine/core/TestHost.h"
#include "frame/tasks/LoomTask.h"
#include "frame/tasks/MultiTask.h"
#include "frame/util/FrameStaticState.h"
#include "frame/util/MonoBase.h"

namespace {

using engine::Task;
using VodiVoza::LoomTask;
using VodiVoza::LoomTaskExtension;
using VodiVoza::LoomTaskLevel;
using VodiVoza::MultiTask;

using Gate = std::shared_ptr<bool>;

// The flag is shared by the test and the coroutine, so it stays valid whichever of them ends
// first.
Gate NewGate() { return std::make_shared<bool>(false); }

// Parameters are taken by value because a coroutine keeps them in its frame across suspensions;
// references to a caller's temporaries would dangle. The count rises only if the task is resumed
// and reaches its end.
Task<void> WaitFor(Gate gate, std::shared_ptr<int> ended) {
    engine::WaitUntil open([gate] { return *gate; });  // g++ 12 mishandles the temporary inside co_await
    co_await open;
    ++*ended;
}

// With 0 frames it finishes inside the call that starts it, without suspending.
Task<void> WaitFrames(int frames, std::shared_ptr<std::vector<int>> order, int id) {
    for (int i = 0; i < frames; ++i) co_await engine::NextFrame();
    order->push_back(id);
}

// With 0 frames the exception is thrown in the first step, before the runner's start call has
// returned; with more it comes out of a later host step.
Task<void> FailAfter(int frames) {
    for (int i = 0; i < frames; ++i) co_await engine::NextFrame();
    throw std::runtime_error("broken step");
}

Task<void> RunBatch(std::shared_ptr<bool> done) {
    auto batch = MultiTask::RunMultiTask();
    // If the caller is stopped during this wait, the line below does not run, so the flag tells a
    // finished wait from an abandoned one.
    co_await batch;
    *done = true;
}

Task<void> AddDuringBatch(std::shared_ptr<std::string> refused) {
    // The refusal is caught here so that the test can compare its text; uncaught, it would end the
    // task as a failure.
    try {
        MultiTask::AddTask(WaitFrames(0, std::make_shared<std::vector<int>>(), 0));
    } catch (const std::logic_error& e) {
        *refused = e.what();
    }
    // Nothing is awaited in this function, so this statement is what makes it a coroutine.
    co_return;
}

// Stops every task, itself among them, and ends before it would next suspend.
Task<void> StopEverythingAndEnd(Gate gate) {
    engine::WaitUntil open([gate] { return *gate; });
    co_await open;
    LoomTask::StopAllTasks();
}

class TaskRunnerTest : public ::testing::Test {
protected:
    // The reset comes first, so Init starts from empty counters and without the host of an earlier
    // test.
    void SetUp() override {
        Tonvale::ResetFrameStaticState();
        LoomTask::Init();
        MultiTask::Init();
        engine::Logger::SetSink([this](engine::LogLevel level, std::string_view line) {
            // Only errors are kept, so tests can compare the list exactly without being upset by
            // other lines.
            if (level == engine::LogLevel::Error) errors.emplace_back(line);
        });
    }
    void TearDown() override { Tonvale::ResetFrameStaticState(); }

    engine::TestHost host;
    std::vector<std::string> errors;
};

TEST_F(TaskRunnerTest, BothRunnersShareOneHiddenHost) {
    ASSERT_TRUE(LoomTask::Host());
    EXPECT_EQ(MultiTask::Host(), LoomTask::Host());
    EXPECT_EQ(LoomTask::Host()->GetGameObject().name, "_MONOBASE");

    // Alone, the batch runner makes its own host.
    Tonvale::ResetFrameStaticState();
    // The old host object is removed by hand, so the one found afterwards can only have been made
    // by MultiTask.
    engine::DestroyImmediate(engine::GameObject::FindByName("_MONOBASE"));
    MultiTask::Init();
    ASSERT_TRUE(MultiTask::Host());
    EXPECT_EQ(MultiTask::Host()->GetGameObject().name, "_MONOBASE");
}

// IsTaskRunning asks for a task at the given level or above. A running LEVEL_2 satisfies a minimum
// of LEVEL_1, while a running LEVEL_0 does not. A minimum of 3, beyond the highest level, matches
// nothing.
TEST_F(TaskRunnerTest, LevelsCountRunningTasks) {
    struct Case {
        LoomTaskLevel running;
        LoomTaskLevel minLevel;
        bool expected;
    };
    const Case cases[] = {
        {LoomTaskLevel::LEVEL_2, LoomTaskLevel::LEVEL_1, true},  {LoomTaskLevel::LEVEL_0, LoomTaskLevel::LEVEL_1, false},
        {LoomTaskLevel::LEVEL_0, LoomTaskLevel::LEVEL_0, true},  {LoomTaskLevel::LEVEL_1, LoomTaskLevel::LEVEL_2, false},
        {LoomTaskLevel::LEVEL_2, LoomTaskLevel::LEVEL_2, true},  {LoomTaskLevel::LEVEL_2, static_cast<LoomTaskLevel>(3), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.running) * 10 + static_cast<int>(c.minLevel));
        auto gate = NewGate();
        auto ended = std::make_shared<int>(0);
        LoomTaskExtension::Run(WaitFor(gate, ended), c.running);
        // Raised as soon as the call returns.
        EXPECT_EQ(LoomTask::GetTaskCount(c.running), 1);
        EXPECT_EQ(LoomTask::TaskCount, 1);
        EXPECT_EQ(LoomTask::IsTaskRunning(c.minLevel), c.expected);
        *gate = true;
        // One step is enough for the open gate to be seen, the task to end and both counters to
        // drop.
        host.Step();
        EXPECT_EQ(*ended, 1);
        EXPECT_EQ(LoomTask::GetTaskCount(c.running), 0);
        EXPECT_EQ(LoomTask::TaskCount, 0);
        EXPECT_FALSE(LoomTask::IsTaskRunning(LoomTaskLevel::LEVEL_0));
    }
    // Asking for the count of an unknown level gives 0, but running a task at one throws, and it
    // must do so before the total is raised.
    EXPECT_EQ(LoomTask::GetTaskCount(static_cast<LoomTaskLevel>(7)), 0);
    EXPECT_THROW(LoomTask::RunTask(WaitFrames(0, std::make_shared<std::vector<int>>(), 0), static_cast<LoomTaskLevel>(3)),
                 std::out_of_range);
    EXPECT_EQ(LoomTask::TaskCount, 0);
}

TEST_F(TaskRunnerTest, FailedTaskGivesItsCountsBackAndIsLogged) {
    LoomTaskExtension::Run(FailAfter(0), LoomTaskLevel::LEVEL_1);  // fails in its first step
    // The task has started and failed within the call, so its count has already been given back
    // when Run returns.
    EXPECT_EQ(LoomTask::GetTaskCount(LoomTaskLevel::LEVEL_1), 0);
    LoomTaskExtension::Run(FailAfter(2), LoomTaskLevel::LEVEL_1);
    EXPECT_TRUE(LoomTask::IsTaskRunning(LoomTaskLevel::LEVEL_1));
    host.Step(3);
    EXPECT_FALSE(LoomTask::IsTaskRunning(LoomTaskLevel::LEVEL_0));
    EXPECT_EQ(LoomTask::TaskCount, 0);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0], "task failed: broken step");
}

TEST_F(TaskRunnerTest, StopAllTasksZeroesEveryCounter) {
    auto gate = NewGate();
    auto ended = std::make_shared<int>(0);
    LoomTaskExtension::Run(WaitFor(gate, ended), LoomTaskLevel::LEVEL_0);
    LoomTaskExtension::Run(WaitFor(gate, ended), LoomTaskLevel::LEVEL_2);
    LoomTaskExtension::Run(WaitFor(gate, ended), LoomTaskLevel::LEVEL_2);
    EXPECT_EQ(LoomTask::TaskCount, 3);
    LoomTask::StopAllTasks();
    EXPECT_EQ(LoomTask::TaskCount, 0);
    for (auto level : {LoomTaskLevel::LEVEL_0, LoomTaskLevel::LEVEL_1, LoomTaskLevel::LEVEL_2})
        EXPECT_EQ(LoomTask::GetTaskCount(level), 0);
    *gate = true;
    // The gate is opened after the stop, so a task that was still alive would finish here and
    // raise ended.
    host.Step(2);
    EXPECT_EQ(*ended, 0);  // stopped, never resumed
    EXPECT_EQ(LoomTask::TaskCount, 0);
}

TEST_F(TaskRunnerTest, BatchEndsWhenItsLastTaskEnds) {
    auto order = std::make_shared<std::vector<int>>();
    MultiTask::AddTask(WaitFrames(3, order, 1));
    MultiTask::AddTask(WaitFrames(1, order, 2));
    MultiTask::AddTask(WaitFrames(2, order, 3));
    auto done = std::make_shared<bool>(false);
    LoomTaskExtension::Run(RunBatch(done));
    // The batch starts inside Run: all three members are counted before the host has made a step.
    EXPECT_EQ(MultiTask::GetTaskCount(), 3);
    EXPECT_TRUE(MultiTask::IsTaskRunning());
    host.Step();
    EXPECT_EQ(MultiTask::GetTaskCount(), 2);
    EXPECT_FALSE(*done);
    ASSERT_TRUE(host.StepUntil([&] { return *done; }, 10));
    // Members end in the order of their frame counts of 1, 2 and 3, not in the order they were
    // added.
    EXPECT_EQ(*order, (std::vector<int>{2, 3, 1}));
    EXPECT_TRUE(MultiTask::Tasks.empty());
    EXPECT_EQ(MultiTask::TaskCount, 0);
}

TEST_F(TaskRunnerTest, EmptyBatchEndsAtItsFirstCheck) {
    auto done = std::make_shared<bool>(false);
    LoomTaskExtension::Run(RunBatch(done));
    // No host step was made, so the wait on an empty batch finishes without suspending.
    EXPECT_TRUE(*done);
    EXPECT_TRUE(MultiTask::Tasks.empty());
    EXPECT_EQ(LoomTask::TaskCount, 0);
}

TEST_F(TaskRunnerTest, RunningBatchRefusesAddAndReset) {
    auto gate = NewGate();
    auto ended = std::make_shared<int>(0);
    MultiTask::AddTask(WaitFor(gate, ended));
    auto done = std::make_shared<bool>(false);
    LoomTaskExtension::Run(RunBatch(done));

    auto refused = std::make_shared<std::string>();
    LoomTaskExtension::Run(AddDuringBatch(refused));
    // The message is compared exactly and includes the name of the refused method.
    EXPECT_EQ(*refused, "AddTask : 현재 테스크가 실행중이기 때문에 호출할 수 없습니다.");
    try {
        MultiTask::ResetTask();
        ADD_FAILURE() << "ResetTask was allowed during a batch";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "ResetTask : 현재 테스크가 실행중이기 때문에 호출할 수 없습니다.");
    }

    *gate = true;
    ASSERT_TRUE(host.StepUntil([&] { return *done; }, 5));
    // Adding is allowed again once the batch is over. The new task is merely queued, so ResetTask
    // can discard it.
    EXPECT_NO_THROW(MultiTask::AddTask(WaitFor(gate, ended)));
    EXPECT_EQ(MultiTask::Tasks.size(), 1u);
    EXPECT_NO_THROW(MultiTask::ResetTask());
    EXPECT_TRUE(MultiTask::Tasks.empty());
}

// A caller stopped while its batch runs: the members still run to their end, and the next batch
// starts only its own task, with nothing left over from the first.
TEST_F(TaskRunnerTest, ACallerStoppedMidBatchLeavesNothingForTheNext) {
    auto order = std::make_shared<std::vector<int>>();
    MultiTask::AddTask(WaitFrames(1, order, 1));
    MultiTask::AddTask(WaitFrames(2, order, 2));
    auto caller = engine::GameObject::Create("caller");
    auto& owner = caller->AddComponent<VodiVoza::MonoBase>();
    auto firstDone = std::make_shared<bool>(false);
    // The task belongs to the component, so destroying the caller's object stops the waiting
    // coroutine but not the batch members, which run on the runner's own host.
    owner.StartTask(RunBatch(firstDone));
    engine::DestroyImmediate(caller.Get());
    // The list is already empty although members are still running. It cannot be left to the
    // waiting caller to clear, as that caller will not run again.
    EXPECT_TRUE(MultiTask::Tasks.empty());
    ASSERT_TRUE(host.StepUntil([] { return !MultiTask::IsTaskRunning(); }, 5));
    EXPECT_EQ(*order, (std::vector<int>{1, 2}));
    EXPECT_FALSE(*firstDone);

    MultiTask::AddTask(WaitFrames(1, order, 3));
    EXPECT_EQ(MultiTask::Tasks.size(), 1u);
    auto done = std::make_shared<bool>(false);
    LoomTaskExtension::Run(RunBatch(done));
    ASSERT_TRUE(host.StepUntil([&] { return *done; }, 5));
    EXPECT_EQ(*order, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(TaskRunnerTest, FailedMemberCountsAsEnded) {
    auto order = std::make_shared<std::vector<int>>();
    MultiTask::AddTask(FailAfter(0));
    MultiTask::AddTask(FailAfter(1));
    MultiTask::AddTask(WaitFrames(2, order, 1));
    auto done = std::make_shared<bool>(false);
    LoomTaskExtension::Run(RunBatch(done));
    // Of the three members, the one with 0 frames failed during the start, which leaves 2. A
    // failure has to lower the count like a normal end, or the batch would wait forever.
    EXPECT_EQ(MultiTask::GetTaskCount(), 2);  // the first failed at once
    ASSERT_TRUE(host.StepUntil([&] { return *done; }, 10));
    EXPECT_EQ(*order, (std::vector<int>{1}));
    EXPECT_EQ(errors, (std::vector<std::string>{"batch task failed: broken step", "batch task failed: broken step"}));
    EXPECT_NO_THROW(MultiTask::AddTask(FailAfter(0)));
}

// The stop sets the level to 0 while one of its tasks is still executing. If that task gave its
// count back on ending, the level would fall to -1, and the next task started would bring it to 0
// and look as if it were not running.
TEST_F(TaskRunnerTest, ATaskThatStopsEverythingFromInsideGivesNoCountsBack) {
    auto gate = NewGate();
    auto ended = std::make_shared<int>(0);
    LoomTaskExtension::Run(StopEverythingAndEnd(gate), LoomTaskLevel::LEVEL_1);
    // Nothing opens this gate, so the task can leave the count only by being stopped.
    LoomTaskExtension::Run(WaitFor(NewGate(), ended), LoomTaskLevel::LEVEL_1);
    *gate = true;
    host.Step(2);
    EXPECT_EQ(LoomTask::GetTaskCount(LoomTaskLevel::LEVEL_1), 0);
    // A task started after the stop counts as running.
    LoomTaskExtension::Run(WaitFor(NewGate(), ended), LoomTaskLevel::LEVEL_1);
    EXPECT_TRUE(LoomTask::IsTaskRunning(LoomTaskLevel::LEVEL_0));
    EXPECT_EQ(LoomTask::TaskCount, 1);
}

TEST_F(TaskRunnerTest, StopAllTasksAlsoResetsTheBatch) {
    auto gate = NewGate();
    auto ended = std::make_shared<int>(0);
    MultiTask::AddTask(WaitFor(gate, ended));
    MultiTask::AddTask(WaitFor(gate, ended));
    // The waiting task runs elsewhere, so only the members are stopped.
    auto done = std::make_shared<bool>(false);
    // Started through the engine and not through LoomTask, so the stop below does not reach the
    // waiting coroutine.
    auto waiter = engine::Run(RunBatch(done));
    EXPECT_EQ(MultiTask::GetTaskCount(), 2);

    LoomTask::StopAllTasks();
    EXPECT_EQ(MultiTask::GetTaskCount(), 0);
    EXPECT_TRUE(MultiTask::Tasks.empty());
    host.Step();
    EXPECT_TRUE(*done);  // its wait ends instead of hanging
    // The gate was never opened and the members were stopped, so neither reached its end.
    EXPECT_EQ(*ended, 0);
    EXPECT_NO_THROW(MultiTask::AddTask(WaitFor(gate, ended)));
}

}  // namespace
