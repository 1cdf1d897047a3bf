#pragma once

#include <cstdint>
#include <vector>

#include "models/characters/ReverseSlots.h"
#include "models/items/RewardItem.h"

namespace Tonvale::Models {

class JsonReader;

// What completing each reverse step of an awakening stage shows and grants.
class CharacterRewardSystem {
public:
    explicit CharacterRewardSystem(const JsonReader& node);

    int64_t ID = 0;
    // Slot r from "rewardsForShow" and "itemRewards" followed by r + 1.
    ReverseSlots<std::vector<RewardItem>> RewardsForShow;
    ReverseSlots<std::vector<RewardItem>> Rewards;
};

}  // namespace Tonvale::Models
