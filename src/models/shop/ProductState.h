#pragma once

#include <cstdint>

namespace Tonvale::Models {

// Whether and how a shop product is sold.
enum class ProductState : int32_t {
    UNRELEASED = 0,
    RELEASED_NON_CONSUMABLE = 1,
    RELEASED_CONSUMABLE = 2,
    RELEASED_LIMITED_TIME = 3,
};

}  // namespace Tonvale::Models
