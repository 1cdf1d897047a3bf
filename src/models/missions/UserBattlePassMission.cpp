#include "models/missions/UserBattlePassMission.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

UserBattlePassMission::UserBattlePassMission(const JsonReader& node)
    : ID(node.IntOr("pk")),
      State(node.EnumOr<BattlePassUserMissionState>("state")),
      BattlePassMissionID(node.IntOr("BattlePassMissionPk")) {}

}  // namespace Tonvale::Models
