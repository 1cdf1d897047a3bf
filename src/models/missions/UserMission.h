#pragma once

#include <cstdint>

#include "models/items/RewardState.h"
#include "models/missions/MissionType.h"

namespace Tonvale::Models {

class JsonReader;

// One mission state of the player.
class UserMission {
public:
    explicit UserMission(const JsonReader& node);

    int64_t UserMissionID = 0;
    int64_t MissionID = 0;
    Models::MissionType MissionType = Models::MissionType();
    RewardState MissionState = RewardState();
    // Seconds until the period ends, as the server sent them.
    double RemainingTime = 0.0;
};

}  // namespace Tonvale::Models
