/*
 * Builds one reward step of a cooperative event from a JSON node, with the owning event's id taken
 * from the "AllPlayerCoopPointGatheringEventPk" key.
 */
#include "models/events/AllPlayerCoopPointGatheringEventReward.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

AllPlayerCoopPointGatheringEventReward::AllPlayerCoopPointGatheringEventReward(const JsonReader& node)
    : ID(node.Int("pk")),
      RequiredPoint(node.Int("requiredPoint")),
      RewardItemList(node.Records<RewardItem>("rewardItems")),
      EventID(node.Int("AllPlayerCoopPointGatheringEventPk")) {}

}  // namespace Tonvale::Models
