#pragma once

#include <cstdint>

namespace Tonvale::UI {

// The three course rankings of a season, as the board's tabs and the setting "DarkAreaRankType" number them.
enum class DarkAreaRankType : int32_t { ACCUMULATE = 0, THUMB = 1, MULTIFINGER = 2 };

}  // namespace Tonvale::UI
