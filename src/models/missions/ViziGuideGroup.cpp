/*
 * Reads a guide group from JSON, turning the integer "state" into a StateType through
 * StateTypeFromInt.
 */
#include "models/missions/ViziGuideGroup.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

ViziGuideGroup::ViziGuideGroup(const JsonReader& node)
    : ID(node.Long("pk")),
      State(StateTypeFromInt(node.Int("state"))),
      GroupNumber(node.Int("groupNum")),
      RewardsForShow(node.OptionalRecords<RewardItem>("rewardsForShow")) {}

}  // namespace Tonvale::Models
