/*
 * Numbers the guides from 0 to 15 without a gap; each value is written out, so moving a line
 * changes no guide's number.
 */
#pragma once

#include <cstdint>

namespace Tonvale {

// The guides and tutorials of the screens.
enum class Guide : int32_t {
    HOME = 0,
    CONSTELLATION = 1,
    PLAY_LIST = 2,
    PLAY_OPTION = 3,
    DARK_AREA = 4,
    ABYSS = 5,
    COSMOS = 6,
    ARCHIVE_OPTION = 7,
    ZOVE_CHAPTER_SELECT = 8,
    ZOVE_PART_SELECT = 9,
    ZOVE_STAGE_SELECT = 10,
    GLOBALPLAYOPTION_OPTION = 11,
    GLOBALPLAYOPTION_PATTERN = 12,
    GLOBALPLAYOPTION_PLAYTYPE = 13,
    GLOBALPLAYOPTION_RATING = 14,
    REZI_ALBUM = 15,
};

}  // namespace Tonvale
