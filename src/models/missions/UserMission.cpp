#include "models/missions/UserMission.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

UserMission::UserMission(const JsonReader& node)
    : UserMissionID(node.Long("pk")),
      MissionState(node.Enum<RewardState>("state")),
      Current(node.Int("current")),
      MissionType(node.Enum("periodType", Models::MissionType::DAILY)),
      RemainingTime(node.Double("remainingTime")),
      MissionID(node.Long("MissionPk")) {}

}  // namespace Tonvale::Models
