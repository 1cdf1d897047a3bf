#pragma once

#include <cstdint>

namespace Tonvale::Models {

// What a character skill does; it chooses the skill's effect record and its effect text. 24 to 26
// name nothing.
enum class SkillCategory : int32_t {
    NONE = 0,
    NEVER_DIE_IN_THE_DARK = 1,
    CHEAP_RESEARCH = 2,
    PLAY_MACAROON_AND_BONUS_DARKMATTER = 3,
    REPLACE_PLAY_REWARD = 4,
    HIGH_RISK_HIGH_REWARD = 5,
    STRICT_JUDGEMENT_HIGH_REWARD = 6,
    LOW_HP_HIGH_RECOVERY = 7,
    DARK_EXTENSION_PERCENTAGE_UP = 8,
    ESPECIAL_MODE_ALLCOMBO_HIGH_REWARD = 9,
    OCEAN_PLAY_GAIN_BONUS_ENERGY = 10,
    REPLACE_DARKAREA_PLAY_REWARD = 11,
    HIGH_REWARD_PLAY_OTHER_FAVORITE_SONG = 12,
    BONUS_ACCUMULATED_SCORE_DARKAREA_PLAY = 13,
    COMBO_VISUAL_MULTIPLY = 14,
    MIX_RANDOM = 15,
    SELF_EXP_INCREASE = 16,
    STRANGE_SONG = 17,
    ZEPHRAN_TO_BONUS = 18,
    VANTOR_TO_BONUS = 19,
    SALVEMO_PLAY_ANOTHER_TRACK = 20,
    ARNOTH_PLAY_ANOTHER_TRACK = 21,
    ZOTH_PLAY_ANOTHER_TRACK = 22,
    BONUS_ACCUMULATED_SCORE_DARKAREA_PLAY_THUMB = 23,
    PLAY_UNFAVORITE_SONG_TO_BONUS_3 = 27,
    PLAY_RISKCLEAR_TO_BONUS = 28,
    DARKMOON_BONUS_MONEY = 29,
};

// What a character skill is attached to.
enum class SkillRootCategory : int32_t { ROOT_CHARACTER = 0, CHARACTER_SKIN = 1 };

}  // namespace Tonvale::Models
