/*
 * Numbers the kinds of album, with a separate value for each membership kind.
 */
#pragma once

#include <cstdint>

namespace Tonvale::Models {

enum class AlbumType : int32_t {
    NORMAL = 0,
    CHALLENGE = 1,
    EVENT = 2,
    COLLABORATION = 3,
    SPECIAL = 4,
    MEMBERSHIP_BASIC = 5,
    MEMBERSHIP_VOVIRE = 6,
};

}  // namespace Tonvale::Models
