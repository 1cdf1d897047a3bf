#pragma once

#include <cstdint>
#include <string>

#include "engine/base/DateTime.h"

namespace Tonvale::Models {

class JsonReader;

// The player's progress on one task-event mission.
class UserTaskEventMission {
public:
    explicit UserTaskEventMission(const JsonReader& node);

    int32_t ID = 0;
    int32_t CurrentGoal = 0;
    // The renewal date that the progress belongs to.
    engine::DateTime MissionDateForRenew;
    // The Key of the mission.
    std::string TaskEventMissionKey;
};

}  // namespace Tonvale::Models
