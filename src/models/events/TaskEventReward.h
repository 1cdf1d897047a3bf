#pragma once

#include <cstdint>

#include "models/items/RewardItem.h"

namespace Tonvale::Models {

class JsonReader;

// A goal reward on a task event's gauge.
class TaskEventReward {
public:
    explicit TaskEventReward(const JsonReader& node);

    int32_t ID = 0;
    // The gauge value at which the reward opens.
    int32_t RequiredGaugeValue = 0;
    Models::RewardItem RewardItem;
    int32_t TaskEventID = 0;
};

}  // namespace Tonvale::Models
