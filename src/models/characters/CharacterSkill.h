#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "models/catalogue/StateType.h"
#include "models/characters/SkillCategory.h"

namespace VodiVoza::UI {
class ISkillEffectValue;
}

namespace Tonvale::Models {

class JsonReader;

// A skill of one character that opens at an awakening goal; its category chooses its effect record and
// the texts that describe it.
class CharacterSkill {
public:
    // Fails without "conditionObj", whatever the category.
    explicit CharacterSkill(const JsonReader& node);
    // A copy shares the effect record.
    CharacterSkill(const CharacterSkill& other) = default;

    // "skill.title.{0}" and "skill.description.{0}" with the id.
    std::string Title() const;
    std::string Description() const;
    // "skill.effectdescription.{0}" with the category, filled from the effect record; empty for 24 to 26
    // and above 28.
    std::string EffectDescription() const;

    // The localised chance word of a percentage: ".100", "veryhigh" (51-99), "high" (31-50), "common"
    // (21-30), "low" (6-20), "verylow" (1-5), else "zero".
    static std::string GetAppearPercentage(int32_t percentage);
    // "skill.valuetype.{0}" with the value type, given the value.
    static std::string GetValueString(const std::string& valueType, int32_t value);

    int64_t ID = 0;
    int32_t Order = 0;
    std::string SkillKey;
    SkillRootCategory TargetCategory = SkillRootCategory::ROOT_CHARACTER;
    std::string TargetKey;
    // A SkillCategory number.
    int32_t Category = 0;
    std::shared_ptr<const VodiVoza::UI::ISkillEffectValue> SkillEffectValue;
    StateType State = StateType::UNRELEASED;
    // The awakening stage and reverse step at which the skill opens.
    int32_t GoalAwaken = 0;
    int32_t GoalReverse = 0;
    int64_t ConstellationCharacterID = 0;
};

}  // namespace Tonvale::Models
