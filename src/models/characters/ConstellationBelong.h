#pragma once

#include <cstdint>

namespace Tonvale::Models {

// The constellation group of a character.
enum class ConstellationBelong : int32_t {
    ORIGIN_OF_STAR = 0,
    GUARDIAN = 1,
    BIRD_SAFE_AREA = 2,
    OTHER_DIMENSION = 3,
};

}  // namespace Tonvale::Models
