#pragma once

#include <cstdint>

namespace Tonvale {

// Class of a scroll-speed change, kept in parameterB of every SET_SPEED record once a chart is loaded
// (the values of Util::GetSpeedChangeGradeSection).
enum class SpeedNoteType : int32_t {
    NONE = 0,
    UP_0 = 1,
    UP_1 = 2,
    UP_2 = 3,
    DOWN_0 = 4,
    DOWN_1 = 5,
    DOWN_2 = 6,
};

}  // namespace Tonvale
