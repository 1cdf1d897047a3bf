/*
 * Reads a goal reward from a JSON node, joining the flat item key and amount into one RewardItem.
 */
#include "models/events/TaskEventReward.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

namespace {

// Both keys are required, the key first.
Models::RewardItem TaskEventGoalReward(const JsonReader& node) {
    // A statement of its own fixes the order, since C++ leaves the order of two call arguments
    // open.
    std::string key = node.Text("rewardItemKey");
    return Models::RewardItem(std::move(key), node.Int("rewardItemAmount"));
}

}  // namespace

TaskEventReward::TaskEventReward(const JsonReader& node)
    : ID(node.Int("pk")),
      RequiredGaugeValue(node.Int("requiredGaugeValue")),
      RewardItem(TaskEventGoalReward(node)),
      TaskEventID(node.Int("TaskEventPk")) {}

}  // namespace Tonvale::Models
