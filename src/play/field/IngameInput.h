#pragma once

#include <cstdint>

namespace Tonvale {

// The two directions of a lane input.
enum class IngameInput : int32_t {
    UP = 0,
    DOWN = 1,
};

}  // namespace Tonvale
