#pragma once

#include <cstdint>

namespace Tonvale::Models {

class JsonReader;

// The player's team point reward.
class UserCompetitionTeamPointReward {
public:
    explicit UserCompetitionTeamPointReward(const JsonReader& node);

    int32_t CompetitionTeamPointRewardID = 0;
};

}  // namespace Tonvale::Models
