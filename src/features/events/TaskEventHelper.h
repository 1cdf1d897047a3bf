#pragma once

#include <string>

namespace Tonvale::Models {
class TaskEvent;
}

namespace Tonvale::Helper {

// The task-event rules that other screens ask.
class TaskEventHelper {
public:
    // Released and now (UTC) within its open and close dates, both included.
    static bool IsTaskEventReleased(const Models::TaskEvent& taskEvent);
    // "bgm/lobby_Shw" for "taskevent.skyhollow", "bgm/lobby" for every other event.
    static std::string GetPlayBgmPath(const Models::TaskEvent& taskEvent);
};

}  // namespace Tonvale::Helper
