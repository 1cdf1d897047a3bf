#pragma once

#include <cstdint>

namespace Tonvale {

// The two finger sets of the difficulty modes.
enum class PlayListFingerModeType : int32_t { THUMB = 0, MULTYFINGER = 1 };

// Why the chart of one mode cannot be played.
enum class PlayListMapLockType : int32_t {
    NONE = 0,
    // A high-mode chart other than CHAOS and COSMOS is locked.
    LOCK_MAP_ABYSS = 1,
    LOCK_MAP_CHAOS = 2,
    LOCK_MAP_COSMOS = 3,
    LOCK_SUBSCRIPTION_BASIC = 4,
    LOCK_SUBSCRIPTION_VOVIRE = 5,
    LOCK_PACK = 6,
    LOCK_TRACK = 7,
    LOCK_NOT_RELEASE = 8,
    LOCK_DARKMOON = 9,
};

// The song list's main categories; the values are stored in the settings.
enum class PlayListMainCategoryType : int32_t {
    ALL = 0,
    ORIGINAL_CHARACTER = 1,
    PREMIUM_MUSIC = 2,
    COLLABORATION = 3,
    MEMBERSHIP = 4,
    SINGLE = 5,
    FAVORITE = 6,
    AD_PLAY = 7,
};

}  // namespace Tonvale

namespace Tonvale::UI {

// The song list's sort key; the values are stored in the settings.
enum class PlayListSortType : int32_t { TITLE = 0, LEVEL = 1, RATE = 2, SCORE = 3 };

}  // namespace Tonvale::UI
