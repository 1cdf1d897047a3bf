#pragma once

#include <cstdint>

namespace Tonvale::UI {

// How a play was cleared, as the end banner and the clear listeners take it.
enum class ClearState : int32_t {
    CLEAR = 0,
    ALL_COMBO = 1,
    ALL_PERFECT = 2,
};

}  // namespace Tonvale::UI
