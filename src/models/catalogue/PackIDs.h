#pragma once

#include <cstdint>

namespace Tonvale::Models {

// The title pack, which a lab product requires when its record names none.
inline constexpr int64_t ORUNA_PACK_ID = 7;

}  // namespace Tonvale::Models
