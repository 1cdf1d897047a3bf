#pragma once

#include <cstdint>

namespace Tonvale {

// The sub-contents of the music shop.
enum class ShopMusicContentType : int32_t { BUNDLE = 0, PACK = 1, SINGLE = 2 };

}  // namespace Tonvale
