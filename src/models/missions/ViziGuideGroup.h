#pragma once

#include <cstdint>
#include <vector>

#include "models/catalogue/StateType.h"
#include "models/items/RewardItem.h"

namespace Tonvale::Models {

class JsonReader;

// A group of a staged guide of missions. No reply builds the guide records yet.
class ViziGuideGroup {
public:
    explicit ViziGuideGroup(const JsonReader& node);

    int64_t ID = 0;
    // Sent as a 32-bit integer.
    StateType State = StateType::UNRELEASED;
    int32_t GroupNumber = 0;
    std::vector<RewardItem> RewardsForShow;
};

}  // namespace Tonvale::Models
