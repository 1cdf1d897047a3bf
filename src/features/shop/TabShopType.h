#pragma once

#include <cstdint>

namespace Tonvale {

// The main tabs of the tab shops, in the order of their columns.
enum class TabShopType : int32_t {
    PIECE = 0,
    GLIMPSE_OF_STAR = 1,
    ENERGY = 2,
    FRAGMENT = 3,
    DARKMATTER = 4,
    BUNDLE = 5,
    MUSICPACK = 6,
    STARDUST = 7,
    GACHA_LIMIT_STARDUST_IDOL1 = 8,
    GACHA_LIMIT_STARBIT_IDOL1 = 9,
    GACHA_LIMIT_STARDUST_IDOL2 = 10,
    GACHA_LIMIT_STARBIT_IDOL2 = 11,
};

}  // namespace Tonvale
