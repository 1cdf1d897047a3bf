#pragma once

#include <cstdint>

namespace Tonvale::Models {

// Whether a play constraint hinders the play or ends it.
enum class AlbumPlayConstraintCategory : int32_t {
    HANDICAP = 0,
    FAILURE_CONDITION = 1,
};

// The rules a play constraint's condition key names ("miss_penalty" to "recovery_advantage").
enum class AlbumPlayConstraintType : int32_t {
    MISS_PENALTY = 0,
    START_GAUGE = 1,
    MAX_GAUGE = 2,
    UNRECOVERY = 3,
    MISS_COUNT = 4,
    GREAT_UNDER_COUNT = 5,
    GOOD_UNDER_COUNT = 6,
    RATE_OVER = 7,
    SPEED_FIXED = 8,
    SIGHT_DISRUPTION = 9,
    DOT_DAMAGE = 10,
    RECOVERY_PENALTY = 11,
    RECOVERY_ADVANTAGE = 12,
};

}  // namespace Tonvale::Models
