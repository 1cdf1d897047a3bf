#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"

namespace VodiVoza {

class MonoBase;

// How much a running task matters; the levels only count.
enum class LoomTaskLevel : int32_t { LEVEL_0 = 0, LEVEL_1 = 1, LEVEL_2 = 2 };

// The frame task runner: starts tasks on one hidden host component and counts the running ones, in
// total and per level.
class LoomTask {
public:
    // Creates the host object "_MONOBASE" with its MonoBase and zeroes the counters.
    static void Init();
    // Starts `task` inside a counting wrapper; the counters are raised when this returns. A task that
    // fails gives its counts back and is logged. A level outside the enumeration is refused.
    static void RunTask(engine::Task<void> task, LoomTaskLevel level);
    // True when some level at or above `minLevel` has a running task.
    static bool IsTaskRunning(LoomTaskLevel minLevel);
    // The running tasks of one level; 0 for a level outside the enumeration.
    static int32_t GetTaskCount(LoomTaskLevel level);
    // Stops every task on the host and zeroes the counters; the batch runner shares the host, so its
    // batch is reset too.
    static void StopAllTasks();

    // Running tasks over all levels.
    static inline int32_t TaskCount = 0;

    // The host component (empty before Init).
    static MonoBase* Host();
    static void Reset();

private:
    static engine::Task<void> CountWhileRunning(engine::Task<void> task, int32_t level);

    static inline engine::Ref<MonoBase> host;
    static inline std::array<int32_t, 3> taskLevel{};
    // Counts the stops: a task stopped from inside that ends before its next suspension must not give
    // back counts that the stop already zeroed.
    static inline int64_t generation = 0;
};

// The call every caller uses to start asynchronous work.
struct LoomTaskExtension {
    static void Run(engine::Task<void> task, LoomTaskLevel level = LoomTaskLevel::LEVEL_0) {
        LoomTask::RunTask(std::move(task), level);
    }
};

}  // namespace VodiVoza
