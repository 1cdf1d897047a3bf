/*
 * Numbers the sounds that SoundButton and SoundFx can be set to and the scroll moments that can
 * trigger one. The paths behind the values are in SoundButton::GetSfxPath, so a new value needs a
 * case there to be heard.
 */
#pragma once

#include <cstdint>

namespace Tonvale {

// The sound a control makes when used.
enum class Sfx : int32_t {
    BUTTON = 0,
    DIFFICULTYBUTTON = 1,
    PLAYBUTTON = 2,
    STARTBUTTON = 3,
    CLOSE = 4,
    REWARD = 5,
    ACHIEVEMENT = 6,
    CHANGE_OPTION = 7,
    LUNATIC = 8,
    MISSION_COMPLETE = 9,
    // SoundFx compares by number and accepts 0 to 8 and 10 to 12, so renumbering these values
    // changes what it plays.
    ROZEZUZ_PREVIEW = 10,
    ROZEZUZ_UNPERVIEW = 11,
    ROZEZUZ_MISSION_COMPLETE = 12,
    BUTTON_ENTER = 13,
    BUTTON_SELECT = 14,
    BUTTON_OPEN = 15,
    BUTTON_TAB = 16,
    BUTTON_TAB_STUCK = 17,
    DIFFICULTY = 18,
    BUTTON_BACK = 19,
    BUTTON_HOME = 20,
    SCROLL_ON = 21,
    NEXT = 22,
    NOAHMOVE = 23,
    TOGGLE = 24,
    DROPDOWN = 25,
    BUTTON_UNSELCT = 26,
    BUTTON_1ANN = 27,
    SCROLL_CON = 28,
    TOGGLE_BUTTON_SELECT = 29,
    BUTTON_PLAYSTART = 30,
    SHOP_STARS_D = 31,
    SHOP_TOGGLE = 32,
    LOBBY_TOGGLE = 33,
    MISC = 34,
    BUTTON_ALTER = 35,
    BROWSE = 36,
    PROF_BUTTON = 37,
    PROF_BUTTON_CLOSE = 38,
    AGM_REWARD = 39,
    PROF_CARD_IBT = 40,
    SPLASH_SCREEN = 41,
};

// Which moment of a scroll view's drag makes the sound.
enum class ScrollType : int32_t { NONE = 0, DRAG_INIT = 1, DRAG_BEGIN = 2, DRAG_END = 3 };

}  // namespace Tonvale
