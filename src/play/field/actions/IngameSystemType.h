#pragma once

#include <cstdint>

namespace Tonvale {

// What a chart SYSTEM record (its parameterA) does.
enum class IngameSystemType : int32_t {
    Panel_FadeOut = 0,
    Panel_Fade_UserConfigs = 1,
    System_CheckGameEnd = 2,
    End = 3,
};

}  // namespace Tonvale
