#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Task.h"
#include "models/characters/Skill.h"
#include "models/characters/Skills.h"

namespace Tonvale {

// The player's effective skill: the skill of the character whose skin the profile wears, while the player
// holds the skill's item. Worked out afresh on every call from the account mirror.
class SkillManager {
public:
    // None or one skill.
    static std::vector<Models::Skill> GetCurrentEffectiveSkills();
    static bool CheckSkillActivationBySkillConditionKey(std::string_view conditionKey);
    static bool CheckSkillActivationBySkillItemKey(std::string_view skillItemKey);
    static std::vector<Models::Skill> GetCurrentEffectiveSkillsByCondition(std::string_view conditionKey);

    // Queues the toast of a play's or course's skill report when the report asks for it to be shown.
    static engine::Task<void> LoadSkillToast(Models::Skills skillTriggered);
    // Plays the skill toasts queued when it starts, one after another; later ones wait for the next call.
    static engine::Task<void> ShowCurrentSkillToast();
};

}  // namespace Tonvale
