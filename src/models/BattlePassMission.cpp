#include "models/BattlePassMission.h"

#include "models/JsonReader.h"

namespace Tonvale::Models {

BattlePassMission::BattlePassMission(const JsonReader& node)
    : ID(node.IntOr("pk")),
      RewardExp(node.IntOr("rewardEXP")) {}

}  // namespace Tonvale::Models
