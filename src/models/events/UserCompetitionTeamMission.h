#pragma once

#include <cstdint>

#include "models/items/RewardState.h"

namespace Tonvale::Models {

class JsonReader;

// The player's progress on one team mission.
class UserCompetitionTeamMission {
public:
    explicit UserCompetitionTeamMission(const JsonReader& node);

    Models::RewardState RewardState = Models::RewardState::PROCEEDING;
    int32_t Current = 0;
    int32_t CompetitionTeamMissionID = 0;
};

}  // namespace Tonvale::Models
