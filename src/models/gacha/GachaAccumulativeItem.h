#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "models/items/RewardItem.h"

namespace Tonvale::Models {

class JsonReader;

// A reward for a number of draws. The server's element fills none of it: every field stays empty.
class GachaAccumulativeItem {
public:
    explicit GachaAccumulativeItem(const JsonReader& node);

    int32_t ID = 0;
    std::string Key;
    int32_t RequiredDrawCount = 0;
    std::optional<Models::RewardItem> RewardItem;
    int32_t GachaID = 0;
};

}  // namespace Tonvale::Models
