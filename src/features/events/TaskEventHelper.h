#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Task.h"
#include "models/items/RewardState.h"
#include "models/events/TaskEventEnums.h"

namespace Tonvale::Models {
class TaskEvent;
class TaskEventMission;
class TaskEventReward;
}  // namespace Tonvale::Models

namespace Tonvale::Helper {

// The task-event rules. Stateless: every answer is read from the current user's records.
class TaskEventHelper {
public:
    // Released and now (UTC) within its open and close dates, both included.
    static bool IsTaskEventReleased(const Models::TaskEvent& taskEvent);
    // The player's amount of the event's gauge item; 0 without a holding.
    static int64_t GetTaskEventUserGoal(const Models::TaskEvent& taskEvent);
    // The same for the event of that id; 0 when the user has no such event.
    static int64_t GetTaskEventUserGoal(int32_t taskEventID);
    // The player's progress; a daily mission counts only while it is in today's cycle.
    static int32_t GetCurrentMissionGoal(const Models::TaskEventMission& mission);
    // The mission's text by its category; "" (and an error line) for a category without one.
    static std::string GetTaskEventMissionDescription(const Models::TaskEventMission& mission);
    // The text of an interaction mission; "" for every key but the banner check.
    static std::string InteractionDescription(const Models::TaskEventMission& mission);
    // The title of a mission column; "" for NONE.
    static std::string GetTaskEventMissionTypeString(Models::TaskEventMissionType missionType);
    // The event of the reward, or none.
    static const Models::TaskEvent* GetTaskEvent(const Models::TaskEventReward& reward);
    static const Models::TaskEvent* GetTaskEvent(int32_t taskEventID);
    // COMPLETED once claimed, REWARD with a claim record or a reached gauge, PROCEEDING otherwise.
    static Models::RewardState GetRewardItemState(const Models::TaskEventReward& reward);
    // Not claimed and the gauge at or above the reward's threshold.
    static bool IsCanGetRewardItem(const Models::TaskEventReward& reward);
    // The daily missions of today's cycle, in the given order; none without a cycle.
    static std::vector<Models::TaskEventMission> GetDailyEventMission(const std::vector<Models::TaskEventMission>& missions);
    // Whether the mission's category has a shortcut.
    static bool IsCanMoveToMission(const Models::TaskEventMission& mission);
    // Runs the shortcut; `endCall` goes only to the item obtain route.
    static engine::Task<void> MoveToMission(Models::TaskEventMission mission, std::function<void()> endCall);
    // "bgm/lobby_Shw" for "taskevent.skyhollow", "bgm/lobby" for every other event.
    static std::string GetPlayBgmPath(const Models::TaskEvent& taskEvent);
};

}  // namespace Tonvale::Helper
