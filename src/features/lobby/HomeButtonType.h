#pragma once

#include <cstdint>

namespace Tonvale {

// The content a home button or its unlock notice names; 6 is not used.
enum class HomeButtonType : int32_t {
    DIRODIVOSHOP = 0,
    DARKAREA = 1,
    COLLECTION = 2,
    ZOVE = 3,
    ROZEZUZ = 4,
    GACHA = 5,
    REZI_ALBUM = 7,
};

}  // namespace Tonvale
