/*
 * Numbers the finger modes; AquaLevelReachCount reads one from its "finger" key.
 */
#pragma once

#include <cstdint>

namespace Tonvale::Models {

enum class AlbumFingerMode : int32_t {
    THUMB = 0,
    MULTI_FINGER = 1,
    BOTH = 2,
};

}  // namespace Tonvale::Models
