#include "models/UserTaskEventReward.h"

#include "models/JsonReader.h"

namespace Tonvale::Models {

UserTaskEventReward::UserTaskEventReward(const JsonReader& node)
    : ID(node.IntOr("pk")) {}

}  // namespace Tonvale::Models
