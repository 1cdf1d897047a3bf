#pragma once

#include <cstdint>

namespace Tonvale {

// The tabs of the mission popup.
enum class MissionTabType : int32_t { DAILY = 0, WEEKLY = 1, BATTLEPASSMISSION = 2, TEAMCOMPETITIONEVENT = 3, END = 4 };

}  // namespace Tonvale
