#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "models/characters/SkillCategory.h"

namespace VodiVoza::UI {
class ISkillEffectValue;
}

namespace Tonvale::Models {

class JsonReader;

// What the two skill records share: the effect record a kind of effect reads from its condition node,
// and the arguments of its effect text.

// The effect record of the kind, read from the condition node; a kind without parameters reads nothing.
std::shared_ptr<const VodiVoza::UI::ISkillEffectValue> SkillEffectOfCategory(SkillCategory category, const JsonReader& condition);

// The arguments of the effect text of the kind; none when it has none or the record is of another kind.
std::vector<std::string> SkillEffectArguments(SkillCategory category, const VodiVoza::UI::ISkillEffectValue* effect);

// The localised text of the key filled with the arguments.
std::string SkillEffectText(std::string_view key, const std::vector<std::string>& arguments);

// The localised chance word of a percentage: ".100", "veryhigh" (51-99), "high" (31-50), "common"
// (21-30), "low" (6-20), "verylow" (1-5), else "zero".
std::string SkillAppearPercentageText(int32_t percentage);
// "skill.valuetype.{0}" with the value type, filled with the value. Widened so that the absolute value of
// the smallest integer stays defined.
std::string SkillValueText(const std::string& valueType, int64_t value);
// The localised word of a money type ("word.{0}").
std::string SkillMoneyText(std::string_view moneyType);

}  // namespace Tonvale::Models
