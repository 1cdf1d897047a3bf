#pragma once

#include <vector>

#include "engine/base/DateTime.h"
#include "models/items/RewardItem.h"

namespace Tonvale::Models {

class JsonReader;

// The cooperative event's information. The rest of its fields come with the game data records.
class AllPlayerCoopPointGatheringEventInfo {
public:
    explicit AllPlayerCoopPointGatheringEventInfo(const JsonReader& node);

    // UTC time at which it was built.
    engine::DateTime LastUpdateTime;
    std::vector<RewardItem> UpdatedRewardItem;
};

}  // namespace Tonvale::Models
