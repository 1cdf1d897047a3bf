#pragma once

#include <cstdint>

namespace Tonvale::UI {

// The key the album list is sorted by, as saved in "AlbumSortOrderType".
enum class ReziAlbumOrderType : int32_t { DIFFICULTY = 0, RATE = 1, LAMP = 2 };

}  // namespace Tonvale::UI
