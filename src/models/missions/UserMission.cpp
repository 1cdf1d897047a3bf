#include "models/missions/UserMission.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

UserMission::UserMission(const JsonReader& node)
    : UserMissionID(node.LongOr("pk")),
      MissionID(node.LongOr("MissionPk")),
      MissionType(node.EnumOr<Models::MissionType>("periodType")),
      MissionState(node.EnumOr<RewardState>("state")),
      RemainingTime(node.DoubleOr("remainingTime")) {}

}  // namespace Tonvale::Models
