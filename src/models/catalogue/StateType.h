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

// A state sent as a 32-bit integer, of which only the low 8 bits count (260 is DELETED_SERVER).
constexpr StateType StateTypeFromInt(int32_t value) { return static_cast<StateType>(static_cast<uint8_t>(value & 0xFF)); }

}  // namespace Tonvale::Models
