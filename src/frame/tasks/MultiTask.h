#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"

namespace VodiVoza {

class MonoBase;

// The batch runner: tasks added one by one, started together and awaited as one. There is one batch
// for the whole program, so a caller adds its tasks and starts RunMultiTask within one step.
class MultiTask {
public:
    // Takes the MonoBase of the object "_MONOBASE" as host, creating them when missing.
    static void Init();
    // Appends a task to the batch; refused with std::logic_error while a batch runs.
    static void AddTask(engine::Task<void> task);
    // Starts every added task and ends when all have ended (a failed one counts as ended, and is
    // logged); then the batch is empty again.
    static engine::Task<void> RunMultiTask();
    // Empties the batch; refused with std::logic_error while a batch runs.
    static void ResetTask();
    static bool IsTaskRunning() { return TaskCount > 0; }
    static int32_t GetTaskCount() { return TaskCount; }

    // Tasks of the running batch that have not ended yet.
    static inline int32_t TaskCount = 0;
    static inline std::vector<engine::Task<void>> Tasks;

    static MonoBase* Host();
    // Zeroes the count and drops the tasks not started yet.
    static void Reset();

private:
    static engine::Task<void> CountDownWhenEnded(engine::Task<void> task);

    static inline engine::Ref<MonoBase> host;
};

}  // namespace VodiVoza
