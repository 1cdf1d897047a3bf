#pragma once

#include <cstdint>
#include <string>

namespace Tonvale::Models {

class JsonReader;

// A skill that an item grants; it counts only while the player holds that item. Its effect values
// come with the character records.
class Skill {
public:
    explicit Skill(const JsonReader& node);

    // Localised by the skill's id.
    std::string GetTitle() const;
    std::string GetDescription() const;
    // Stand-in until the skill effect records land: the effect text with its values filled in is empty.
    std::string GetEffectDescription() const { return {}; }

    int64_t ID = 0;
    std::string SkillItemKey;
    bool IsPassive = false;
    // The root character key ("rootcharacter.{0}") of the character that grants it.
    std::string SourceItemKey;
    // Chooses the effect and its text.
    std::string ConditionKey;
};

}  // namespace Tonvale::Models
