#pragma once

#include <array>
#include <cstddef>

namespace Tonvale::Models {

// The reverse steps 0 to 5 of an awakening stage: each level, cost and reward table holds one slot each.
inline constexpr size_t ReverseStepCount = 6;
template <class T>
using ReverseSlots = std::array<T, ReverseStepCount>;

}  // namespace Tonvale::Models
