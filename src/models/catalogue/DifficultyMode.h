#pragma once

#include <cstdint>

namespace Tonvale::Models {

// The difficulty mode of a chart; NORMAL, HARD, HARDPLUS and ABYSS are the thumb modes, the others the
// multi-finger modes.
enum class DifficultyMode : int32_t {
    NORMAL = 0,
    HARD = 1,
    HARDPLUS = 2,
    S_HARD = 3,
    S_HARDPLUS = 4,
    CHAOS = 5,
    ABYSS = 6,
    COSMOS = 7,
};

// The same modes under a second name, with the plus modes spelt apart.
enum class DifficultyModeType : int32_t {
    NORMAL = 0,
    HARD = 1,
    HARD_PLUS = 2,
    S_HARD = 3,
    S_HARD_PLUS = 4,
    CHAOS = 5,
    ABYSS = 6,
    COSMOS = 7,
};

}  // namespace Tonvale::Models
