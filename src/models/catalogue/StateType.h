#pragma once

#include <cstdint>

namespace Tonvale::Models {

// The release state of many records; its integer keeps only its low 8 bits.
enum class StateType : uint8_t {
    UNRELEASED = 0,
    RELEASED = 1,
    RELEASED_ADDITIONAL_BUY = 2,
    DELETED_SERVER = 4,
};

}  // namespace Tonvale::Models
