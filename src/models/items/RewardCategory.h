/*
 * Numbers the categories of rewards and prices; the values are explicit and have gaps, so a new
 * entry does not shift the others.
 */
#pragma once

#include <cstdint>

namespace Tonvale::Models {

// The category of a reward or price line.
enum class RewardCategory : int32_t {
    // Zero is ICON, so a value-initialised RewardCategory is ICON, not NONE.
    NONE = -1,
    ICON = 0,
    ICONBORDER = 1,
    BACKGROUND = 2,
    TITLE = 3,
    // Shared by the nine play-part words in RewardItem's table.
    PLAYSKIN = 4,
    PACK = 5,
    CHARACTER = 6,
    STORY = 7,
    TRACK = 8,
    PLAYDECO = 9,
    MAP = 10,
    PLAY_SE = 11,
    ROOTCHARACTER = 12,
    TASKEVENT_GAUGE = 104,
    BATTLEPASS_EXP = 111,
    VOVIRE_TICKET = 112,
    CHARACTER_PIECE = 405,
    ROOTCHARACTER_PIECE = 411,
    MISSIONCLEARTICKET = 412,
    BATTLEPASS_ROYALTICKET = 800,
    ALBUM = 901,
    OTHER = 999,
    NOTSHOW = 1000,
};

}  // namespace Tonvale::Models
