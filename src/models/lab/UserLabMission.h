#pragma once

#include <cstdint>

namespace Tonvale::Models {

class JsonReader;

enum class UserLabMissionState : int32_t {
    PROCEEDING = 0,
    REWARD = 1,
    COMPLETED = 2,
};

// The player's progress on one lab mission. Nothing writes its fields after construction.
class UserLabMission {
public:
    explicit UserLabMission(const JsonReader& node);

    int64_t UserLabMissionID = 0;
    UserLabMissionState State = UserLabMissionState::PROCEEDING;
    // Progress toward the mission's Goal0 and Goal1.
    int64_t Current0 = 0;
    int64_t Current1 = 0;
    int64_t LabMissionID = 0;
};

}  // namespace Tonvale::Models
