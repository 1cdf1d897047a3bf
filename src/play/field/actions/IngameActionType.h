#pragma once

#include <cstdint>

namespace Tonvale {

// The stage action a chart ACTION record runs (its parameterA).
enum class IngameActionType : int32_t {
    Fizzwick_Panel = 0,
    Skyhollow_Transition = 1,
    Skyhollow_MoveImage = 2,
    Quelvin_Panel = 3,
    Slide_Comment = 4,
    Idol_Effect = 5,
    End = 6,
};

}  // namespace Tonvale
