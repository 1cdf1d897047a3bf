#include "models/events/UserTaskEventReward.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

UserTaskEventReward::UserTaskEventReward(const JsonReader& node)
    : ID(node.IntOr("pk")) {}

}  // namespace Tonvale::Models
