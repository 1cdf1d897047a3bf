#pragma once

#include <cstdint>

namespace Tonvale {

// A special event that changes the look of a play; it travels as its integer.
enum class SpecialEventType : int32_t { FOOLS_DAY = 0 };

}  // namespace Tonvale
