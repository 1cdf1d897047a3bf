#pragma once

#include <cstdint>

#include "models/missions/ReceiveState.h"

namespace Tonvale::Models {

class JsonReader;

// The player's claim of one team point reward.
class UserCompetitionTeamPointReward {
public:
    explicit UserCompetitionTeamPointReward(const JsonReader& node);

    ReceiveState State = ReceiveState::UNRECEIVED;
    int32_t CompetitionTeamPointRewardID = 0;
};

}  // namespace Tonvale::Models
