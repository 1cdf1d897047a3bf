#pragma once

#include <cstdint>

namespace Tonvale::Models {

// The kind of a pack of tracks.
enum class PackCategory : int32_t {
    NORMAL = 0,
    MISSION = 1,
    ZOVE = 2,
    ASTEGUIDEMISSION = 3,
    SUBSCRIPTION = 4,
    MEMBERSHIP = 5,
    SINGLE = 6,
};

}  // namespace Tonvale::Models
