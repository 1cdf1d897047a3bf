#pragma once

#include <cstdint>

namespace Tonvale::Models {

// The progress of a reward.
enum class RewardState : int32_t {
    PROCEEDING = 0,
    REWARD = 1,
    COMPLETED = 2,
    PREV_STEPS = 3,
    NEXT_STEPS = 4,
    NEXT_STEPS_ACHEIEVED = 5,
    LOCK = 7,
};

}  // namespace Tonvale::Models
