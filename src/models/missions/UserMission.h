#pragma once

#include <cstdint>

#include "models/items/RewardState.h"
#include "models/missions/MissionType.h"

namespace Tonvale::Models {

class JsonReader;

// The player's progress on one mission.
class UserMission {
public:
    explicit UserMission(const JsonReader& node);

    int64_t UserMissionID = 0;
    RewardState MissionState = RewardState::PROCEEDING;
    int32_t Current = 0;
    Models::MissionType MissionType = Models::MissionType::DAILY;
    // Seconds until the server resets the mission, as it sent them.
    double RemainingTime = 0.0;
    // The Mission it belongs to.
    int64_t MissionID = 0;
};

}  // namespace Tonvale::Models
