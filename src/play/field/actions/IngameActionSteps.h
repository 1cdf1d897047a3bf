/*
 * Numbers the steps of each stage action from 0 without gaps, closing each enum with END. The name
 * tables in IngameActionHelper.cpp are indexed by these values, so a new or moved step must be
 * matched there.
 */
#pragma once

#include <cstdint>

namespace Tonvale {

// The steps (a chart ACTION record's parameterB) of each stage action; END is the number of steps.

enum class Fizzwick_Panel : int32_t { SHOW = 0, HIDE = 1, END = 2 };

// HIDE_All is not the last step: a show step follows it at 7, so comparing against HIDE_All does
// not separate showing from hiding.
enum class Skyhollow_Transition : int32_t {
    SHOW_03_FIRST_ASK_OUT = 0,
    SHOW_04_HORSE_RIDING = 1,
    SHOW_05_WEDDING = 2,
    SHOW_07_08_RIVER_AND_PIANO = 3,
    SHOW_10_ROCKET_AND_LIGHTHOUSE = 4,
    SHOW_11_THE_OLD_COUPLE = 5,
    HIDE_All = 6,
    SHOW_12_13_YOUNG_COUPLE = 7,
    END = 8,
};

enum class Skyhollow_Image : int32_t {
    SHOW_01_02_PLATYPUS_RABBIT = 0,
    SHOW_06_DANCE = 1,
    SHOW_09_ROCKET = 2,
    SHOW_NOT_USE = 3,
    HIDE_ALL = 4,
    END = 5,
};

enum class Quelvin_Panel : int32_t { SHOW_QUELVIN_PANEL = 0, TRIGGER_SPIN_LEFT = 1, TRIGGER_SPIN_RIGHT = 2, HIDE = 3, END = 4 };

enum class Slide_Comment : int32_t { COMMENT_TEST1 = 0, HIDE = 1, END = 2 };

// Left and right stick steps run in the same order, 4 apart: STICK_LEFT_MOVELEFT is 4 and
// STICK_RIGHT_MOVELEFT is 8.
enum class Idol_Effect : int32_t {
    TEST_BEEP = 0,
    BACKGROUND_SHOW = 1,
    BACKGROUND_CLOSE = 2,
    STICK_LEFT_SHOW = 3,
    STICK_LEFT_MOVELEFT = 4,
    STICK_LEFT_MOVERIGHT = 5,
    STICK_LEFT_HIDE = 6,
    STICK_RIGHT_SHOW = 7,
    STICK_RIGHT_MOVELEFT = 8,
    STICK_RIGHT_MOVERIGHT = 9,
    STICK_RIGHT_HIDE = 10,
    END = 11,
};

}  // namespace Tonvale
