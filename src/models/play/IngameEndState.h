#pragma once

#include <cstdint>

namespace Tonvale {

// The outcome of a play; a run of several stages takes the smallest state of its stages.
enum class IngameEndState : uint8_t {
    DEAD = 0,
    ABANDON = 1,
    RETRY = 2,
    CLEAR = 3,
    RISK_CLEAR = 4,
    FULLCOMBO_CLEAR = 5,
    PERFECT_CLEAR = 6,
};

}  // namespace Tonvale
