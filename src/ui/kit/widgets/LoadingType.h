#pragma once

#include <cstdint>

namespace Tonvale::UI {

// Which indicator a loading overlay shows; indexes its indicator rects.
enum class LoadingType : int32_t { BASIC = 0, SIMPLE = 1 };

}  // namespace Tonvale::UI
