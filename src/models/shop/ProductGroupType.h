#pragma once

#include <cstdint>

namespace Tonvale::Models {

// The shop group a product is listed in (`Product::ProductGroupID`).
enum class ProductGroupType : int32_t {
    NONE = 0,
    DIRODIVO = 1,
    STARDUST = 2,
    GLIMPSE_OF_STAR = 3,
    ENERGY = 4,
    GACHA_LIMIT_STARDUST_IDOL1 = 5,
    GACHA_LIMIT_STARBIT_IDOL1 = 6,
    GACHA_LIMIT_STARDUST_IDOL2 = 7,
    GACHA_LIMIT_STARBIT_IDOL2 = 8,
};

}  // namespace Tonvale::Models
