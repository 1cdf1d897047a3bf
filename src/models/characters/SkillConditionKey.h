/*
 * Holds the strings that link a skill's node to its behaviour. Skill compares the node's condition
 * key with them exactly, letter case included, and finds the effect category in its own table. It
 * also appends the received key to "skill.effectdescription." to find the text. Changing a string
 * here therefore breaks the match with incoming data, and a new key has no effect until that table
 * gets a row and its size, 27, grows with it.
 */
#pragma once

#include <string_view>

namespace Tonvale::Models {

// The condition keys of skills: each chooses a skill's effect record and its effect text.
class SkillConditionKey {
public:
    static constexpr std::string_view Play_None = "play.none";
    static constexpr std::string_view DarkArea_GaugeUndead = "darkareaplay.gauge_undead";
    // The string starts with "rozezuz", not with the constant's own prefix, so search for the
    // value when tracing data.
    static constexpr std::string_view ZuzuLab_AllCostDiscountExceptViziHelp = "rozezuz.all_cost_discount_except_vizi_help";
    static constexpr std::string_view Play_MacaronToBonus = "play.macaron_to_bonus";
    static constexpr std::string_view Play_UnfavoriteSongToBonus3 = "play.unfavorite_song_to_bonus_3";
    static constexpr std::string_view Play_RiskClearToBonus = "play.riskclear_to_bonus";
    static constexpr std::string_view DarkMoon_BonusMoney = "darkmoonplay.darkmoon_bonus_money";
    static constexpr std::string_view Play_ReplaceReward = "play.replace_reward";
    static constexpr std::string_view Play_RestrictionToBonus = "play.restriction_to_bonus";
    static constexpr std::string_view Play_LunaticToBonus = "play.lunatic_to_bonus";
    static constexpr std::string_view Play_GaugeRecoveryGaugeHP = "play.gauge_recovery.gauge_hp";
    // The prefix is "darkarea" here but "darkareaplay" in the other dark-area keys; the two are
    // not interchangeable.
    static constexpr std::string_view DarkArea_DarkExtensionPercentage = "darkarea.dark_extension_percentage";
    static constexpr std::string_view Play_ModeToBonus = "play.mode_to_bonus";
    static constexpr std::string_view Play_OceanToBonus = "play.ocean_to_bonus";
    static constexpr std::string_view DarkAreaPlay_BonusMoney = "darkareaplay.bonus_money";
    static constexpr std::string_view Play_CharacterFavoriteSongToBonus = "play.character_favorite_song_to_bonus";
    static constexpr std::string_view DarkAreaPlay_BonusAccScore = "darkareaplay.bonus_acc_score";
    static constexpr std::string_view DarkAreaPlay_ThumbBonusAccScore = "darkareaplay.thumb_bonus_acc_score";
    static constexpr std::string_view Play_ComboVisualMultiply = "play.combo_visual_multiply";
    static constexpr std::string_view Play_MixRandom = "play.mix_random";
    // The capital U counts: "characterexp.currentlyusing" would match no row.
    static constexpr std::string_view CharacterEXP_CurrentlyUsing = "characterexp.currentlyUsing";
    static constexpr std::string_view Play_StrangeSong = "play.strange_song";
    static constexpr std::string_view Play_ZephranToBonus = "play.zephran_to_bonus";
    static constexpr std::string_view Play_VantorToBonus = "play.vantor_to_bonus";
    static constexpr std::string_view Play_MySongsSalvemo = "play.my_songs_salvemo";
    static constexpr std::string_view Play_MySongsArnoth = "play.my_songs_arnoth";
    static constexpr std::string_view Play_MySongsZoth = "play.my_songs_zoth";
    // No condition; the trailing blank is part of the key.
    static constexpr std::string_view END = "END ";
};

}  // namespace Tonvale::Models
