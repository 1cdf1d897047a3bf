#include "frame/tasks/MultiTask.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "frame/tasks/TaskFailure.h"
#include "frame/util/MonoBase.h"

namespace VodiVoza {

void MultiTask::Init() {
    engine::GameObject* object = engine::GameObject::FindByName("_MONOBASE");
    if (!object) object = engine::GameObject::Create("_MONOBASE").Get();
    MonoBase* found = object->GetComponent<MonoBase>();
    host = found ? found : &object->AddComponent<MonoBase>();
}

MonoBase* MultiTask::Host() { return host.Get(); }

void MultiTask::AddTask(engine::Task<void> task) {
    if (TaskCount > 0) throw std::logic_error("AddTask : 현재 테스크가 실행중이기 때문에 호출할 수 없습니다.");
    Tasks.push_back(std::move(task));
}

void MultiTask::ResetTask() {
    if (TaskCount > 0) throw std::logic_error("ResetTask : 현재 테스크가 실행중이기 때문에 호출할 수 없습니다.");
    Tasks.clear();
    TaskCount = 0;
}

namespace {

// A batch whose caller is stopped mid-way still runs its members to their end; the entries they were
// moved out of leave the list with the caller, so the next batch starts only its own tasks.
struct DropStartedEntries {
    std::size_t started = 0;
    ~DropStartedEntries() {
        auto& tasks = MultiTask::Tasks;
        tasks.erase(tasks.begin(), tasks.begin() + static_cast<std::ptrdiff_t>(std::min(started, tasks.size())));
    }
};

}  // namespace

engine::Task<void> MultiTask::RunMultiTask() {
    if (!host) Init();
    DropStartedEntries dropOnExit;
    // The length is read again each time: a member's first step runs inside this loop.
    for (std::size_t i = 0; i < Tasks.size(); ++i) {
        ++TaskCount;
        engine::Task<void> member = std::move(Tasks[i]);
        dropOnExit.started = i + 1;
        host->StartTask(CountDownWhenEnded(std::move(member)));
    }
    engine::WaitUntil allEnded([] { return TaskCount <= 0; });
    co_await allEnded;
    ResetTask();
}

engine::Task<void> MultiTask::CountDownWhenEnded(engine::Task<void> task) {
    // A failed member counts as ended, so the batch's wait still ends.
    auto guarded = AwaitLoggingFailure(std::move(task), "batch task failed");
    co_await guarded;
    --TaskCount;
}

void MultiTask::Reset() {
    host = {};
    TaskCount = 0;
    Tasks.clear();
}

}  // namespace VodiVoza
