#pragma once

#include <cstdint>

namespace Tonvale::Models {

class JsonReader;

// A team point reward.
class CompetitionTeamPointReward {
public:
    explicit CompetitionTeamPointReward(const JsonReader& node);

    int32_t RequiredPoint = 0;
    int32_t CompetitionTeamID = 0;
};

}  // namespace Tonvale::Models
