#pragma once

#include <cstdint>

namespace Tonvale::Models {

// The progress of a battle-pass mission.
enum class BattlePassUserMissionState : int32_t {
    PROCEEDING = 0,
    REWARD = 1,
    COMPLETED = 2,
};

}  // namespace Tonvale::Models
