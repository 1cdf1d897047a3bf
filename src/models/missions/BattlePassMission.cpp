#include "models/BattlePassMission.h"

#include "models/JsonReader.h"
#include "models/MissionTitle.h"

namespace Tonvale::Models {

BattlePassMission::BattlePassMission(const JsonReader& node)
    : ID(node.IntOr("pk")),
      MissionCategory(node.IntOr("category")),
      Goal(node.IntOr("goal")),
      TargetID(node.IntOr("targetPk")),
      RewardExp(node.IntOr("rewardEXP")) {}

std::string BattlePassMission::Title() const { return MissionTitle(TargetID, MissionCategory, Goal); }

}  // namespace Tonvale::Models
