#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace VodiVoza::UI {
class ISkillEffectValue;
}

namespace Tonvale::Models {

class JsonReader;

// A skill that an item grants; it counts only while the player holds that item. Its condition key
// chooses its effect record and the text that describes the effect.
class Skill {
public:
    // A condition key that names parameters fails without "conditionObj" or without its member of it.
    explicit Skill(const JsonReader& node);

    // The effect record of ConditionKey read from the condition node; a plain SkillEffectValue for a key
    // without parameters or not known.
    std::shared_ptr<const VodiVoza::UI::ISkillEffectValue> GetSkillEffectValueFromSkillConditionKey(const JsonReader& conditionObj) const;

    // Localised by the skill's id, computed on every read.
    std::string Title() const { return GetTitle(); }
    std::string Description() const { return GetDescription(); }
    std::string EffectDescription() const { return GetEffectDescription(); }
    std::string GetTitle() const;
    std::string GetDescription() const;
    // "skill.effectdescription.{0}" with the condition key, filled from the effect record; empty for a
    // key not known.
    std::string GetEffectDescription() const;

    // The localised chance word of a percentage.
    static std::string GetAppearPercentage(int32_t percentage);
    // "skill.valuetype.{0}" with the value type, filled with the value.
    static std::string GetValueString(const std::string& valueType, int32_t value);
    // The dark-moon stage words: none for "any", the last stage for "lastStage", any stage otherwise.
    static std::string GetDarkMoonStageType(std::string_view stageType);
    // The finger-mode words: thumb, multi-finger, none for "any" and anything else.
    static std::string GetFingerMode(std::string_view fingerType);

    int64_t ID = 0;
    std::string SkillItemKey;
    bool IsPassive = false;
    // The root character key ("rootcharacter.{0}") of the character that grants it.
    std::string SourceItemKey;
    // Chooses the effect and its text.
    std::string ConditionKey;
    // Shared by copies.
    std::shared_ptr<const VodiVoza::UI::ISkillEffectValue> SkillEffectValue;
};

}  // namespace Tonvale::Models
