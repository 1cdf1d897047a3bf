#pragma once

#include <cstdint>

namespace Tonvale::Models {

// Whether a way of obtaining an item is open, always or for a period.
enum class ItemObtainConditionState : int32_t {
    NOT_RELEASED = 0,
    PERMANENT = 1,
    PERIODIC = 2,
};

}  // namespace Tonvale::Models
