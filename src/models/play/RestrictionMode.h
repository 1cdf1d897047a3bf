#pragma once

#include <cstdint>

namespace Tonvale {

// The rule set of a play: how HP moves and whether a play can die of it. 4 is not used.
enum class RestrictionMode : int32_t {
    NONE = 0,
    RISK = 1,
    ALL_COMBO = 2,
    ALL_PERFECT = 3,
    DARK_AREA = 5,
    REZI_ALBUM = 6,
    PLAY_WITH_FRIEND = 7,
};

}  // namespace Tonvale
