#pragma once

#include <cstdint>

namespace Tonvale {

// Where a marquee's text stands when it fits its box.
enum class SlidingPosition : int32_t { LEFT = 0, CENTER = 1, RIGHT = 2 };

}  // namespace Tonvale
