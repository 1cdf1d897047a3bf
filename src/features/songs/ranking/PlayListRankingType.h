#pragma once

#include <cstdint>

namespace Tonvale {

// The tabs of the ranking panel.
enum class PlayListRankingType : int32_t { FRIEND = 0, TOP_25 = 1, MY = 2 };

}  // namespace Tonvale
