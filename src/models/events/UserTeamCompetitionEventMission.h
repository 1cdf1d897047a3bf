#pragma once

#include <cstdint>

#include "models/items/RewardState.h"

namespace Tonvale::Models {

class JsonReader;

// The player's progress on one team competition mission.
class UserTeamCompetitionEventMission {
public:
    explicit UserTeamCompetitionEventMission(const JsonReader& node);

    RewardState State = RewardState::PROCEEDING;
    int32_t Current = 0;
    int32_t TeamCompetitionEventMissionID = 0;
    // Seconds until the server resets it.
    double RemainingTime = 0.0;
};

}  // namespace Tonvale::Models
