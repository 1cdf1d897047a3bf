#pragma once

#include <cstdint>

namespace Tonvale::UI {

// Where a shown note stands in its judgement.
enum class IngameNoteInfoStatus : int32_t {
    IDLE = 0,
    PRESS = 1,  // a hold whose head was hit
    HIT = 2,
    MISS = 3,
};

}  // namespace Tonvale::UI
