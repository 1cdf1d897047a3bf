#pragma once

#include <cstdint>

namespace Tonvale::Models {

// The progress of a performer hurdle mission.
enum class PerformerHurdleMissionState : int32_t {
    PROCEEDING = 0,
    REWARD = 1,
    COMPLETED = 2,
};

}  // namespace Tonvale::Models
