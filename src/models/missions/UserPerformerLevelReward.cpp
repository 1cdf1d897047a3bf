#include "models/UserPerformerLevelReward.h"

#include "models/JsonReader.h"

namespace Tonvale::Models {

UserPerformerLevelReward::UserPerformerLevelReward(const JsonReader& node)
    : ID(node.IntOr("pk")) {}

}  // namespace Tonvale::Models
