/*
 * Fills a player's battle-pass mission progress from JSON, with the mission itself held only as an
 * id.
 */
#include "models/missions/UserBattlePassMission.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

UserBattlePassMission::UserBattlePassMission(const JsonReader& node)
    : ID(node.Int("pk")),
      State(node.Enum<BattlePassUserMissionState>("state")),
      Current(node.Int("current")),
      BattlePassMissionID(node.Int("BattlePassMissionPk")) {}

}  // namespace Tonvale::Models
