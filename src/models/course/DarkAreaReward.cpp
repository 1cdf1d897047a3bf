/*
 * Reads one reward band with its two reward lists.
 */
#include "models/course/DarkAreaReward.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

DarkAreaReward::DarkAreaReward(const JsonReader& node) {
    formatType = node.Int("formatType");
    StartPosition = node.Long("startPosition");
    EndPosition = node.Long("endPosition");
    RewardUpdateItems = node.Records<RewardItem>("rewards");
    // Unlike "rewards", this list goes through the optional reader.
    RewardItems = node.OptionalRecords<Item>("items");
}

}  // namespace Tonvale::Models
