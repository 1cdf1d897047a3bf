#pragma once

#include <cstdint>
#include <vector>

#include "models/items/RewardItem.h"

namespace Tonvale::Models {

class JsonReader;

// One reward step of a cooperative event: it opens when the shared total reaches its points.
class AllPlayerCoopPointGatheringEventReward {
public:
    explicit AllPlayerCoopPointGatheringEventReward(const JsonReader& node);

    int32_t ID = 0;
    int32_t RequiredPoint = 0;
    std::vector<RewardItem> RewardItemList;
    int32_t EventID = 0;
};

}  // namespace Tonvale::Models
