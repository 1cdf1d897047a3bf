#pragma once

#include <cstdint>

namespace Tonvale {

// The sub-contents of the tabbed shop's currency panel.
enum class ShopCurrencyContentType : int32_t { FRAGMENT = 0, DARKMATTER = 1, ENERGY = 2 };

}  // namespace Tonvale
