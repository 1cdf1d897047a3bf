#pragma once

#include <cstdint>

#include "models/items/RewardState.h"

namespace Tonvale::Models {

class JsonReader;

// The player's team competition mission.
class UserTeamCompetitionEventMission {
public:
    explicit UserTeamCompetitionEventMission(const JsonReader& node);

    int32_t TeamCompetitionEventMissionID = 0;
    RewardState State = RewardState();
};

}  // namespace Tonvale::Models
