#pragma once

#include <cstdint>
#include <vector>

#include "models/items/Item.h"
#include "models/items/RewardItem.h"

namespace Tonvale::Models {

class JsonReader;

// One band of a course reward table: the positions it holds and its rewards.
class DarkAreaReward {
public:
    explicit DarkAreaReward(const JsonReader& node);

    // How the positions are meant: 0 ranks, 1 percentiles.
    int32_t FormatType() const { return formatType; }

    int64_t StartPosition = 0;
    // A rank band holds StartPosition to EndPosition, both included; a percentile band holds
    // StartPosition up to but not including EndPosition.
    int64_t EndPosition = 0;
    std::vector<RewardItem> RewardUpdateItems;
    std::vector<Item> RewardItems;

private:
    int32_t formatType = 0;
};

}  // namespace Tonvale::Models
