#pragma once

#include <cstdint>

#include "models/items/RewardItem.h"

namespace Tonvale::Models {

class JsonReader;

// A reward of one team at a point total.
class CompetitionTeamPointReward {
public:
    explicit CompetitionTeamPointReward(const JsonReader& node);

    // Whether the stored event state holds the player's claim of this reward as received.
    bool IsReceived() const;

    int32_t ID = 0;
    int32_t RequiredPoint = 0;
    Models::RewardItem RewardItem;
    int32_t CompetitionTeamID = 0;
    bool IsTeamUniqueReward = false;
};

}  // namespace Tonvale::Models
