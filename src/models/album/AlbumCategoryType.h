#pragma once

#include <cstdint>

namespace Tonvale::Models {

// The groups the album screens list albums by; both membership types share one.
enum class AlbumCategoryType : int32_t {
    NORMAL = 0,
    CHALLENGE = 1,
    EVENT = 2,
    COLLABORATION = 3,
    SPECIAL = 4,
    MEMBERSHIP = 5,
};

}  // namespace Tonvale::Models
