#include "models/missions/PerformerLevel.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

PerformerLevel::PerformerLevel(const JsonReader& node)
    : PerformerLevelID(node.Int("pk")),
      State(node.Enum<PerformerLevelState>("state")),
      Level(node.Int("level")),
      RequiredPerformerEXP(node.Int("requiredPerformerEXP")),
      RewardItem(node.Record<Models::RewardItem>("rewardItem")),
      PerformerHurdleMissionPkOrZero(node.Int("performerHurdleMissionPkOrZero")) {}

}  // namespace Tonvale::Models
