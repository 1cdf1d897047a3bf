#include "frame/tasks/LoomTask.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "frame/tasks/MultiTask.h"
#include "frame/tasks/TaskFailure.h"
#include "frame/util/MonoBase.h"

namespace VodiVoza {

namespace {

constexpr int32_t kLevelCount = 3;

bool IsLevel(int32_t level) { return level >= 0 && level < kLevelCount; }

}  // namespace

void LoomTask::Init() {
    auto object = engine::GameObject::Create("_MONOBASE");
    host = &object->AddComponent<MonoBase>();
    // Tasks of an earlier host give nothing back to the new counts.
    ++generation;
    TaskCount = 0;
    taskLevel = {};
}

MonoBase* LoomTask::Host() { return host.Get(); }

void LoomTask::RunTask(engine::Task<void> task, LoomTaskLevel level) {
    const auto index = static_cast<int32_t>(level);
    if (!IsLevel(index)) throw std::out_of_range("LoomTask: no task level " + std::to_string(index));
    // A task started before the manager made the host still needs one to end with.
    if (!host) Init();
    host->StartTask(CountWhileRunning(std::move(task), index));
}

engine::Task<void> LoomTask::CountWhileRunning(engine::Task<void> task, int32_t level) {
    ++TaskCount;
    ++taskLevel[level];
    const int64_t startedIn = generation;
    // A failure must still give the counts back, or IsTaskRunning would stay true for the run.
    auto guarded = AwaitLoggingFailure(std::move(task), "task failed");
    co_await guarded;
    if (generation != startedIn) co_return;
    --TaskCount;
    --taskLevel[level];
}

bool LoomTask::IsTaskRunning(LoomTaskLevel minLevel) {
    for (int32_t i = std::max(static_cast<int32_t>(minLevel), 0); i < kLevelCount; ++i)
        if (taskLevel[i] > 0) return true;
    return false;
}

int32_t LoomTask::GetTaskCount(LoomTaskLevel level) {
    const auto index = static_cast<int32_t>(level);
    return IsLevel(index) ? taskLevel[index] : 0;
}

void LoomTask::StopAllTasks() {
    ++generation;
    if (host) host->StopAllTasks();
    TaskCount = 0;
    taskLevel = {};
    // The batch's members ran on the same host and were stopped with it: without this its wait
    // would never end and every later AddTask would be refused.
    MultiTask::TaskCount = 0;
    MultiTask::Tasks.clear();
}

void LoomTask::Reset() {
    host = {};
    TaskCount = 0;
    taskLevel = {};
}

}  // namespace VodiVoza
