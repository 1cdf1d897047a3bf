/*
 * Gives each product category a fixed number. The numbers are written out and have gaps, so an
 * entry's place in the list does not tell its value, and a new entry needs a number of its own.
 */
#pragma once

#include <cstdint>

namespace Tonvale::Models {

// The kind of a shop product, which decides its derived amount, bonus and pack key.
enum class ProductCategory : int32_t {
    STAR_FRAGMENT = 0,
    MUSIC_PACK = 1,
    NOTE_SKIN = 2,
    PACKAGE = 3,
    CHARACTER_SKIN = 4,
    DARKMATTER_PACKAGE = 5,
    VEZIRADOVOVA = 6,
    PLAYDECO = 7,
    CHARMING = 8,
    BACKGROUND = 9,
    // 10 is left out, as are 12 and 13, so a loop from the lowest to the highest number would meet
    // values without a name.
    DARK_PACKAGE = 11,
    CHARACTER_ROOT = 14,
    PROFILE_ICON = 15,
    PROFILE_BORDER = 16,
    PROFILE_TITLE = 17,
    PLAY_NOTE = 20,
    PLAY_BACKGRROUND = 21,
    PLAY_SCOUTER = 22,
    PLAY_COMBOJUDGE = 23,
    PLAY_GEAR = 24,
    PLAY_PULSEEFFECT = 25,
    PLAY_OFFSETSIGN = 26,
    PLAY_SPEEDCHANGEMARKER = 27,
    PLAY_HITTEFFECT = 28,
    SINGLE_TRACK = 51,
    CUSTOMIZE = 55,
    PROFILE = 56,
    WINTER_PACKAGE = 92,
    WINTER_DECO = 93,
    WINTER_CURRENCY = 94,
    HALLOWEEN_CURRENCY = 95,
    HALLOWEEN_ICON = 96,
    HALLOWEEN_CHARACTER = 97,
    HALLOWEEN_BACKGROUND = 98,
    EVENT = 99,
    CHARACTER_PIECE = 200,
    ETC = 900,
};

}  // namespace Tonvale::Models
