#pragma once

#include <cstdint>

namespace Tonvale::Models {

class JsonReader;

// A team ranking reward. Stored whole; its fields come with the rest of the game data records.
class CompetitionTeamRankingReward {
public:
    explicit CompetitionTeamRankingReward(const JsonReader& node);
};

}  // namespace Tonvale::Models
