#pragma once

#include <cstdint>

namespace Tonvale::Models {

// The column tags of a track; END closes the list and has no tag.
enum class ColumnType : int32_t {
    NEW = 0,
    HOT = 1,
    BEGINNERS = 2,
    AGGRESSIVE = 3,
    ENERGETIC = 4,
    ACOUSTIC = 5,
    POP = 6,
    MAJESTIC = 7,
    DREAMY = 8,
    COMICS = 9,
    BMS = 10,
    CLASSICS = 11,
    ORIGINAL = 12,
    COLLABORATION = 13,
    END = 14,
};

}  // namespace Tonvale::Models
