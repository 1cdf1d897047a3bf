#pragma once

#include <cstdint>

namespace Tonvale::Models {

// A group that a sticker belongs to.
enum class StickerBelong : int32_t {
    ORIGIN_OF_STARS = 0,
    GUARDIAN = 1,
    LIVES_OF_STARS = 2,
    ANOTHER_WORLD = 3,
    ETC = 99,
};

}  // namespace Tonvale::Models
