#pragma once

#include <cstdint>

namespace Tonvale::Models {

// The rarity of a lottery prize.
enum class GachaGrade : int32_t {
    B = 1,
    A = 2,
    S = 3,
    SS = 4,
};

}  // namespace Tonvale::Models
