/*
 * Reads the player's progress on a mission from JSON, taking the period from "periodType" with
 * DAILY as its default and holding the mission by id.
 */
#include "models/missions/UserMission.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

UserMission::UserMission(const JsonReader& node)
    : UserMissionID(node.Id("pk")),
      MissionState(node.Enum<RewardState>("state")),
      Current(node.Count<int32_t>("current")),
      MissionType(node.Enum("periodType", Models::MissionType::DAILY)),
      RemainingTime(node.Double("remainingTime")),
      MissionID(node.Id("MissionPk")) {}

}  // namespace Tonvale::Models
