#include "features/events/TaskEventHelper.h"

#include "engine/core/Clock.h"
#include "models/events/TaskEvent.h"

namespace Tonvale::Helper {

bool TaskEventHelper::IsTaskEventReleased(const Models::TaskEvent& taskEvent) {
    if (taskEvent.State != Models::EventMissionState::RELEASED) return false;
    const engine::DateTime now = engine::Clock::UtcNow();
    return taskEvent.OpenDate <= now && now <= taskEvent.CloseDate;
}

std::string TaskEventHelper::GetPlayBgmPath(const Models::TaskEvent& taskEvent) {
    return taskEvent.Key == "taskevent.skyhollow" ? "bgm/lobby_Shw" : "bgm/lobby";
}

}  // namespace Tonvale::Helper
