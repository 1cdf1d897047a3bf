#pragma once

#include <cstdint>

namespace Tonvale {

// How a play rearranges the lanes of the chart's notes.
enum class GameMode : int32_t {
    NONE = 0,
    MIRROR = 1,
    RANDOM = 2,
    SPECIAL_RANDOM = 3,
};

}  // namespace Tonvale
