#pragma once

#include <cstdint>

namespace Tonvale::Models {

// The element of a character.
enum class Element : int32_t {
    NONE = 0,
    DARKNESS = 1,
    LIGHT = 2,
    FIRE = 3,
    WATER = 4,
    EARTH = 5,
    AIR = 6,
};

}  // namespace Tonvale::Models
