#pragma once

#include <cstdint>

namespace Tonvale::Models {

// The state of a holding.
enum class UserItemState : int32_t {
    RELEASED = 0,
    RELEASED_PERIODIC = 1,
    DELETED = 4,
};

}  // namespace Tonvale::Models
