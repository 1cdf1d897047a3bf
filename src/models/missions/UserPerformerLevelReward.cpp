/*
 * Reads the claim state of one performer-level reward from JSON, tied to its level by id.
 */
#include "models/missions/UserPerformerLevelReward.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

UserPerformerLevelReward::UserPerformerLevelReward(const JsonReader& node)
    : ID(node.Int("pk")), State(node.Enum<ReceiveState>("state")), PerformerLevelID(node.Int("PerformerLevelPk")) {}

}  // namespace Tonvale::Models
