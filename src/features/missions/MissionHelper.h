#pragma once

#include <cstdint>
#include <string>

#include "features/missions/MissionTypes.h"
#include "models/missions/MissionCategory.h"
#include "models/missions/MissionType.h"

namespace Tonvale::Helper {

// What a mission category means: where the player goes to work on it, and the words of its title; and
// the reward-waiting questions behind the mission badges. Every answer is read from the signed-in User.
class MissionHelper {
public:
    // Leaves for the place where missions of the category are made: song selection (with the settings
    // the category presets), the album, the dark moon, or the team tab of a new mission popup on top.
    // A category without a place logs and does nothing.
    static void MoveToMissions(Models::MissionCategory missionCategory, int64_t targetID);
    // False only for the daily clear, the weekly clear and the pass experience.
    static bool IsMissionCanMoveToMissions(Models::MissionCategory missionCategory);
    // The period a tab lists; DAILY, with a log line, for a tab that is none.
    static Models::MissionType GetmissionTypeFromMissionTabType(Tonvale::MissionTabType missionTabType);

    static std::string GetTargetNameFromMissionCategory(Models::MissionCategory missionCategory, int64_t targetID);
    static std::string GetActionNameFromMissionCategory(Models::MissionCategory missionCategory);
    static std::string GetMissionCountNameFromMissionCategory(Models::MissionCategory missionCategory);

    // False for a guest; else the attendance, periodic, battle-pass or team mission alarm.
    static bool IsLobbyMissionAlarmOn();
    // A member of the top membership whose attendance reward of today has not been received.
    static bool IsAttendanceAlarmOn();
    // A daily or weekly record waits for its reward.
    static bool IsPeriodicMissionAlarmOn();
    // The same for a record whose mission is of that period; records without their mission are skipped.
    static bool IsPeriodicDailyMissionAlarmOn();
    static bool IsPeriodicWeeklyMissionAlarmOn();
    static bool IsBattlePassMissionAlarmOn();
    static bool IsTeamCompetitionMissionAlarmOn();
};

}  // namespace Tonvale::Helper
