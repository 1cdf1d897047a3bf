/*
 * Builds a character's skill from a node and produces its localised texts. The constructor stores
 * the category number, which then chooses how the condition node is read into the effect record.
 * The same number later chooses the effect text and how the record fills it, while title and
 * description depend on the id alone.
 */
#include "models/characters/CharacterSkill.h"

#include "engine/base/Format.h"
#include "models/account/RecordQueries.h"
#include "models/characters/SkillEffectTexts.h"
#include "models/characters/SkillEffectValues.h"
#include "models/json/JsonReader.h"

namespace Tonvale::Models {

// The condition node is read last, by the effect record that the category chooses.
CharacterSkill::CharacterSkill(const JsonReader& node) {
    ID = node.Long("pk");
    Order = node.Int("order");
    SkillKey = node.Text("skillKey");
    TargetCategory = node.Enum("targetCategory", SkillRootCategory::ROOT_CHARACTER);
    TargetKey = node.TextOrEmpty("targetKey");
    // Must be set before the effect record is read, as the lambda below casts it to choose the
    // record's type.
    Category = node.Int("category");
    State = StateTypeFromInt(node.Int("state"));
    GoalAwaken = node.Int("goalAwaken");
    GoalReverse = node.Int("goalReverse");
    ConstellationCharacterID = node.Long("ConstellCharacterPk");
    const JsonReader condition = node.RequiredChild("conditionObj");
    SkillEffectValue =
        JsonReader::Scoped("conditionObj", [&] { return SkillEffectOfCategory(static_cast<SkillCategory>(Category), condition); });
}

std::string CharacterSkill::Title() const { return RecordQueries::Localized(engine::Format("skill.title.{0}", ID)); }

std::string CharacterSkill::Description() const { return RecordQueries::Localized(engine::Format("skill.description.{0}", ID)); }

std::string CharacterSkill::EffectDescription() const {
    // 27 and 28 pass between the two ranges and get a text. 29, DARKMOON_BONUS_MONEY, stops here;
    // Skill builds that text with arguments of its own.
    if (Category > 28 || (Category >= 24 && Category <= 26)) return std::string();
    return SkillEffectText(engine::Format("skill.effectdescription.{0}", Category),
                           SkillEffectArguments(static_cast<SkillCategory>(Category), SkillEffectValue.get()));
}

std::string CharacterSkill::GetAppearPercentage(int32_t percentage) { return SkillAppearPercentageText(percentage); }

std::string CharacterSkill::GetValueString(const std::string& valueType, int32_t value) { return SkillValueText(valueType, value); }

}  // namespace Tonvale::Models
