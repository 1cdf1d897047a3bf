#pragma once

#include <cstdint>

namespace Tonvale::Models {

// How an item is provided.
enum class ProvideType : int32_t {
    ONCE = 0,
    MONEY = 1,
    HEART_MONEY = 2,
};

}  // namespace Tonvale::Models
