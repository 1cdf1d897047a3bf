#pragma once

#include <cstdint>

namespace Tonvale {

// The screen to return to, carried in a switch's parameters as "sceneRoot". 12 is not used.
enum class SceneRoot : int32_t {
    NONE = 0,
    SCENE_LOBBY = 1,
    SCENE_ROZEZUZ = 2,
    SCENE_ROZEZUZ_MISSION = 3,
    SCENE_ROZEZUZ_LINKEDMELODY = 4,
    SCENE_COLLECTION = 5,
    SCENE_ZOVE = 6,
    SCENE_ZOVE_STAGESELECT = 7,
    SCENE_ZOVE_PARTSELECT = 8,
    SCENE_DARK_MOON = 9,
    SCENE_PLAYLIST = 10,
    SCENE_STAGEMODE = 11,
    SCENE_GACHA = 13,
    SCENE_SHOP = 14,
    SCENE_ACHIEVEMENT = 15,
};

}  // namespace Tonvale
