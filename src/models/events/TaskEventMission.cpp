/*
 * Reads a task event's mission from a JSON node, joins its two reward keys into one RewardItem and
 * derives the mission type from two flags.
 */
#include "models/events/TaskEventMission.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

namespace {

// Only the key may be absent; the amount is read in either case, so a reward can have an empty key
// and an amount.
Models::RewardItem TaskEventMissionReward(const JsonReader& node) {
    std::string key = node.OptionalText("rewardItemKey").value_or(std::string());
    return Models::RewardItem(std::move(key), node.Int("rewardItemAmount"));
}

}  // namespace

TaskEventMission::TaskEventMission(const JsonReader& node)
    : ID(node.Int("pk")),
      Key(node.Text("key")),
      IsDailyRenew(node.Bool("isDailyRenew")),
      IsSpecial(node.Bool("isSpecial")),
      State(node.Enum<TaskEventMissionState>("state")),
      Order(node.Int("order")),
      MissionCategory(node.Enum<TaskEventMissionCategory>("category")),
      TargetItemKey(node.Text("targetItemKey")),
      Goal(node.Int("goal")),
      RewardItem(TaskEventMissionReward(node)),
      TaskEventID(node.Int("TaskEventPk")) {}

// Computed on each call, so it follows the flags. A special mission that also renews daily gives
// NONE and is missed by a search for DAILY or SPECAIL.
TaskEventMissionType TaskEventMission::MissionType() const {
    if (IsDailyRenew) return IsSpecial ? TaskEventMissionType::NONE : TaskEventMissionType::DAILY;
    return IsSpecial ? TaskEventMissionType::SPECAIL : TaskEventMissionType::ACCUMULATE;
}

}  // namespace Tonvale::Models
