#include "models/missions/UserPerformerLevelReward.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

UserPerformerLevelReward::UserPerformerLevelReward(const JsonReader& node)
    : ID(node.IntOr("pk")) {}

}  // namespace Tonvale::Models
