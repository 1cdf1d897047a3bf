#pragma once

#include <cstdint>
#include <string>

namespace Tonvale::Models {

// The kind of a play; it travels as its integer. The members that the play screen's panels test are
// named here; the others come with the play session.
enum class PlayType : int32_t {
    FREE_PLAY = 0,
    MISSION_TRIAL = 1,
    ROZEZUZ_FREE_PLAY = 3,
    ROZEZUZ_CURATION = 4,
    ROZEZUZ_LINKED_MELODY = 5,
    ZOVE_FREE_PLAY = 6,
    ZOVE_CURATION = 7,
    DARK_AREA = 8,
    TRIALTICKET = 9,
    REZI_ALBUM = 10,
    PLAY_WITH_FIREND = 11,
    AD_PLAY = 12,
    DARKMOON = 13,
    ADMIN = 99,
    EVENT_PLAY = 103,
};

// The member's name, as the analytics events carry it; the number for a value that names none.
std::string PlayTypeName(PlayType playType);

}  // namespace Tonvale::Models
