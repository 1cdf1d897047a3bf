#include "models/missions/BattlePassMission.h"

#include "models/json/JsonReader.h"
#include "models/missions/MissionTitle.h"

namespace Tonvale::Models {

BattlePassMission::BattlePassMission(const JsonReader& node)
    : ID(node.IntOr("pk")),
      MissionCategory(node.IntOr("category")),
      Goal(node.IntOr("goal")),
      TargetID(node.IntOr("targetPk")),
      RewardExp(node.IntOr("rewardEXP")) {}

std::string BattlePassMission::Title() const { return MissionTitle(TargetID, MissionCategory, Goal); }

}  // namespace Tonvale::Models
