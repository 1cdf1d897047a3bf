/*
 * Reads a goal reward's claim state from a JSON node, with the reward's id.
 */
#include "models/events/UserTaskEventReward.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

UserTaskEventReward::UserTaskEventReward(const JsonReader& node)
    : ID(node.Int("pk")), State(node.Enum<TaskEventState>("state")), TaskEventRewardID(node.Int("TaskEventRewardPk")) {}

}  // namespace Tonvale::Models
