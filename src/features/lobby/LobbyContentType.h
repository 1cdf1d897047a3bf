#pragma once

#include <cstdint>

namespace Tonvale {

// The content behind a home-scene button.
enum class LobbyContentType : int32_t {
    FREE_PLAY = 0,
    AD_PLAY = 1,
    STORY_MODE = 2,
    STAGE_MODE = 3,
    GACHA = 4,
    DARKAREA = 5,
    ROZEZUZ = 6,
    COLLECTION = 7,
    SHOP = 8,
    MAIL = 9,
    NOTICE = 10,
    FRIEND = 11,
    ACHIEVEMENT = 12,
    PERIODIC_MISSION = 13,
    DARKMOON = 14,
    MULTIPLAY = 15,
    COMMUNITY = 16,
};

}  // namespace Tonvale
