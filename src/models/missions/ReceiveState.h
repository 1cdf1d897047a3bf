#pragma once

#include <cstdint>

namespace Tonvale::Models {

// Whether a reward has been claimed.
enum class ReceiveState : int32_t {
    UNRECEIVED = 0,
    RECEIVED = 2,
};

}  // namespace Tonvale::Models
