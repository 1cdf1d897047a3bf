/*
 * Builds one rung of the performer ladder from its JSON record. A "performerHurdleMissionPkOrZero"
 * of 0 makes IsHurdleMission false, and another value is the id of the gating mission.
 */
#include "models/missions/PerformerLevel.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

PerformerLevel::PerformerLevel(const JsonReader& node)
    : PerformerLevelID(node.Id<int32_t>("pk")),
      State(node.Enum<PerformerLevelState>("state")),
      Level(node.Int("level")),
      RequiredPerformerEXP(node.Amount<int32_t>("requiredPerformerEXP")),
      RewardItem(node.Record<Models::RewardItem>("rewardItem")),
      PerformerHurdleMissionPkOrZero(node.Id<int32_t>("performerHurdleMissionPkOrZero")) {}

}  // namespace Tonvale::Models
