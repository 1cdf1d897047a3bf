#pragma once

#include <cstdint>

namespace Tonvale::UI {

// The choice a button of the album filter and sort popups stands for.
enum class ReziAlbumFilterType : int32_t {
    ALL_FINGER_MODE = 0,
    THUMB_MODE = 1,
    MULTIFINGER_MODE = 2,
    DIFFICULTY_UPPER = 3,
    DIFFICULTY_LOWER = 4,
    RATE_UPPER = 5,
    RATE_LOWER = 6,
    LAMP_UPPER = 7,
    LAMP_LOWER = 8,
};

}  // namespace Tonvale::UI
