#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "models/items/RewardItem.h"

namespace Tonvale::Models {

class JsonReader;

// The rewards of one pass level: a free one and two royal ones, each only when its flag is set.
class BattlePassRewardItem {
public:
    explicit BattlePassRewardItem(const JsonReader& node);

    int32_t ID = 0;
    std::string Key;
    bool IsFree = false;
    bool IsRoyal = false;
    bool IsRoyal2 = false;
    int32_t PassLevel = 0;
    std::optional<RewardItem> FreeItem;
    std::optional<RewardItem> RoyalItem;
    std::optional<RewardItem> RoyalItem2;
    int32_t BattlePassID = 0;
    int32_t RoyalItemOrder = 0;
};

}  // namespace Tonvale::Models
