#pragma once

#include <cstdint>

namespace Tonvale {

// The tabs of the shop popup.
enum class ShopTabType : int32_t { MUSIC = 0, CURRENCY = 1, TRADE = 2, GACHA = 3, MEMBERSHIP = 4 };

}  // namespace Tonvale
