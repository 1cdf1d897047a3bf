#pragma once

#include <cstdint>

namespace Tonvale {

// The opening animation that runs just before the first note, by kind of play.
enum class GamePlayOpeningType : int32_t {
    ASTRAL_LINK_IN = 0,
    LUNATIC = 1,
    REZI_ALBUM_TRIAL = 2,
    REZI_ALBUM_LAST_TRAIL = 3,
    REZI_ALBUM_INVITATION = 4,
    REZI_ALBUM_FIRST_STAGE = 5,
    REZI_ALBUM_SECOND_STAGE = 6,
    REZI_ALBUM_LAST_STAGE = 7,
};

}  // namespace Tonvale
