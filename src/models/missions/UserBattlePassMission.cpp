#include "models/UserBattlePassMission.h"

#include "models/JsonReader.h"

namespace Tonvale::Models {

UserBattlePassMission::UserBattlePassMission(const JsonReader& node)
    : ID(node.IntOr("pk")),
      State(node.EnumOr<BattlePassUserMissionState>("state")),
      BattlePassMissionID(node.IntOr("BattlePassMissionPk")) {}

}  // namespace Tonvale::Models
