#pragma once

#include <cstdint>

namespace Tonvale::Models {

// The period of a mission.
enum class MissionType : int32_t {
    DAILY = 0,
    WEEKLY = 1,
    MAIN = 2,
};

}  // namespace Tonvale::Models
