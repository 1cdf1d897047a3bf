#pragma once

#include <cstdint>
#include <vector>

#include "models/items/RewardItem.h"

namespace Tonvale::Models {

class JsonReader;

// A team's reward for a band of ranking positions.
class CompetitionTeamRankingReward {
public:
    explicit CompetitionTeamRankingReward(const JsonReader& node);

    int32_t ID = 0;
    // The band's first and last positions.
    int32_t StartPosition = 0;
    int32_t EndPosition = 0;
    std::vector<RewardItem> RewardItems;
    int32_t CompetitionTeamID = 0;
};

}  // namespace Tonvale::Models
