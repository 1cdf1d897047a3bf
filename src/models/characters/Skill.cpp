/*
 * Turns a skill node into an effect record and localised texts, both chosen by the skill's
 * condition key. The constructor stores the key, a fixed table maps it to a category, and the
 * category picks the record read from "conditionObj". A request for the effect description repeats
 * the lookup and turns the stored record's values into text arguments. Record and text match only
 * while ConditionKey and SkillEffectValue, both public, stay as the constructor set them.
 */
#include "models/characters/Skill.h"

#include <array>
#include <utility>
#include <vector>

#include "engine/base/Format.h"
#include "models/account/RecordQueries.h"
#include "models/characters/SkillConditionKey.h"
#include "models/characters/SkillEffectTexts.h"
#include "models/characters/SkillEffectValues.h"
#include "models/json/JsonReader.h"

namespace Tonvale::Models {

namespace {

using Key = SkillConditionKey;

// Each condition key reads the effect record, and fills the effect text, of one kind of effect.
constexpr std::array<std::pair<std::string_view, SkillCategory>, 27> ConditionKinds = {{
    {Key::Play_None, SkillCategory::NONE},
    {Key::DarkArea_GaugeUndead, SkillCategory::NEVER_DIE_IN_THE_DARK},
    {Key::ZuzuLab_AllCostDiscountExceptViziHelp, SkillCategory::CHEAP_RESEARCH},
    {Key::Play_MacaronToBonus, SkillCategory::PLAY_MACAROON_AND_BONUS_DARKMATTER},
    {Key::Play_UnfavoriteSongToBonus3, SkillCategory::PLAY_UNFAVORITE_SONG_TO_BONUS_3},
    {Key::Play_RiskClearToBonus, SkillCategory::PLAY_RISKCLEAR_TO_BONUS},
    {Key::DarkMoon_BonusMoney, SkillCategory::DARKMOON_BONUS_MONEY},
    {Key::Play_ReplaceReward, SkillCategory::REPLACE_PLAY_REWARD},
    {Key::Play_RestrictionToBonus, SkillCategory::HIGH_RISK_HIGH_REWARD},
    {Key::Play_LunaticToBonus, SkillCategory::STRICT_JUDGEMENT_HIGH_REWARD},
    {Key::Play_GaugeRecoveryGaugeHP, SkillCategory::LOW_HP_HIGH_RECOVERY},
    {Key::DarkArea_DarkExtensionPercentage, SkillCategory::DARK_EXTENSION_PERCENTAGE_UP},
    {Key::Play_ModeToBonus, SkillCategory::ESPECIAL_MODE_ALLCOMBO_HIGH_REWARD},
    {Key::Play_OceanToBonus, SkillCategory::OCEAN_PLAY_GAIN_BONUS_ENERGY},
    {Key::DarkAreaPlay_BonusMoney, SkillCategory::REPLACE_DARKAREA_PLAY_REWARD},
    {Key::Play_CharacterFavoriteSongToBonus, SkillCategory::HIGH_REWARD_PLAY_OTHER_FAVORITE_SONG},
    {Key::DarkAreaPlay_BonusAccScore, SkillCategory::BONUS_ACCUMULATED_SCORE_DARKAREA_PLAY},
    {Key::DarkAreaPlay_ThumbBonusAccScore, SkillCategory::BONUS_ACCUMULATED_SCORE_DARKAREA_PLAY_THUMB},
    {Key::Play_ComboVisualMultiply, SkillCategory::COMBO_VISUAL_MULTIPLY},
    {Key::Play_MixRandom, SkillCategory::MIX_RANDOM},
    {Key::CharacterEXP_CurrentlyUsing, SkillCategory::SELF_EXP_INCREASE},
    {Key::Play_StrangeSong, SkillCategory::STRANGE_SONG},
    {Key::Play_ZephranToBonus, SkillCategory::ZEPHRAN_TO_BONUS},
    {Key::Play_VantorToBonus, SkillCategory::VANTOR_TO_BONUS},
    {Key::Play_MySongsSalvemo, SkillCategory::SALVEMO_PLAY_ANOTHER_TRACK},
    {Key::Play_MySongsArnoth, SkillCategory::ARNOTH_PLAY_ANOTHER_TRACK},
    {Key::Play_MySongsZoth, SkillCategory::ZOTH_PLAY_ANOTHER_TRACK},
}};

// The kind of a condition key, compared exactly; none for a key not in the table.
const SkillCategory* KindOf(std::string_view conditionKey) {
    // Bound by reference so that the returned pointer leads into the static table and stays valid;
    // a copied pair would be gone after the loop step.
    for (const auto& [key, kind] : ConditionKinds)
        if (key == conditionKey) return &kind;
    return nullptr;
}

}  // namespace

Skill::Skill(const JsonReader& node) {
    ID = node.Long("pk");
    SkillItemKey = node.Text("skillItemKey");
    IsPassive = node.Flag("isPassive");
    SourceItemKey = node.Text("sourceItemKey");
    // Must be set before the effect record is built below: the lookup uses this member, and an
    // unset key would give the plain SkillEffectValue.
    ConditionKey = node.Text("conditionKey");
    // Read with Raw, where CharacterSkill uses RequiredChild, since a key without parameters needs
    // no condition node.
    const JsonReader condition = node.Raw("conditionObj");
    SkillEffectValue = JsonReader::Scoped("conditionObj", [&] { return GetSkillEffectValueFromSkillConditionKey(condition); });
}

std::shared_ptr<const VodiVoza::UI::ISkillEffectValue> Skill::GetSkillEffectValueFromSkillConditionKey(const JsonReader& conditionObj) const {
    const SkillCategory* kind = KindOf(ConditionKey);
    // An unknown key still gets a record, so SkillEffectValue is not null on this path.
    if (!kind) return std::make_shared<const VodiVoza::UI::SkillEffectValue>();
    return SkillEffectOfCategory(*kind, conditionObj);
}

// "skill.title.12" for id 12. CharacterSkill builds the same pattern, so equal ids in the two
// classes share one title.
std::string Skill::GetTitle() const { return RecordQueries::Localized(engine::Format("skill.title.{0}", ID)); }

std::string Skill::GetDescription() const { return RecordQueries::Localized(engine::Format("skill.description.{0}", ID)); }

std::string Skill::GetEffectDescription() const {
    const SkillCategory* kind = KindOf(ConditionKey);
    if (!kind) return std::string();
    // Ends in the condition key where CharacterSkill puts the category number:
    // "skill.effectdescription.play.mix_random" here, "skill.effectdescription.15" there.
    const std::string key = engine::Format("skill.effectdescription.{0}", ConditionKey);
    if (*kind == SkillCategory::DARKMOON_BONUS_MONEY) {
        const auto* e = dynamic_cast<const VodiVoza::UI::DarkMoonBonusMoney*>(SkillEffectValue.get());
        // The cast gives null for a missing record or one of another type; the text is then
        // requested without arguments.
        if (!e) return SkillEffectText(key, {});
        // For "lastStage", "thumb" and 40 percent the first three arguments are the last-stage
        // words, the thumb-mode words and the "high" chance word.
        return SkillEffectText(key, {GetDarkMoonStageType(e->StageType), GetFingerMode(e->FingerType), GetAppearPercentage(e->AppearPercentage),
                                     SkillMoneyText(e->MoneyType), e->Value});
    }
    return SkillEffectText(key, SkillEffectArguments(*kind, SkillEffectValue.get()));
}

std::string Skill::GetAppearPercentage(int32_t percentage) { return SkillAppearPercentageText(percentage); }

std::string Skill::GetValueString(const std::string& valueType, int32_t value) { return SkillValueText(valueType, value); }

std::string Skill::GetDarkMoonStageType(std::string_view stageType) {
    if (stageType == "any") return std::string();
    if (stageType == "lastStage") return RecordQueries::Localized("skill.darkmoonstage.laststage");
    // The comparisons are exact, so "laststage" in lower case ends up here too.
    return RecordQueries::Localized("skill.darkmoonstage.any");
}

std::string Skill::GetFingerMode(std::string_view fingerType) {
    // These texts belong to the "scene.lanaalbum" group, so rewording them there changes skill
    // descriptions as well.
    if (fingerType == "thumb") return RecordQueries::Localized("scene.lanaalbum.thumbmode");
    if (fingerType == "multi") return RecordQueries::Localized("scene.lanaalbum.multifingermode");
    return std::string();
}

}  // namespace Tonvale::Models
