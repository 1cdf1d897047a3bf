#pragma once

#include <cstdint>

namespace Tonvale::Models {

// The kind of a top banner; each kind has its own banner view.
enum class ToastTopMessageType : int32_t {
    DEFAULT = 0,
    DAILY_MISSION = 1,
    WEEKLY_MISSION = 2,
    ACHIVEMENT = 3,
    BATTLEPASSMISSION = 4,
    TEAMCOMPETITION_POINT = 5,
    TEAMCOMPETITION_MISSION = 6,
};

}  // namespace Tonvale::Models
