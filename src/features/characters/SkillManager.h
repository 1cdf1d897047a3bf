#pragma once

#include <set>
#include <string>
#include <string_view>

#include "engine/core/Task.h"
#include "models/characters/Skills.h"

namespace Tonvale {

// Stand-in until the characters feature lands: which skill condition keys are in effect for the player.
class SkillManager {
public:
    // True when any currently effective skill of the player has this condition key.
    static bool CheckSkillActivationBySkillConditionKey(std::string_view conditionKey) {
        return activeConditionKeys.contains(std::string(conditionKey));
    }

    // The toast of a play's triggered skill, queued when it is to be shown, and the queued toasts shown.
    // Stand-in: the skill toasts are not built yet; the calls are counted.
    static engine::Task<void> LoadSkillToast(Models::Skills skillTriggered) {
        (void)skillTriggered;
        ++skillToastsLoaded;
        co_return;
    }
    static engine::Task<void> ShowCurrentSkillToast() {
        ++skillToastsShown;
        co_return;
    }
    static inline int skillToastsLoaded = 0;
    static inline int skillToastsShown = 0;

    // Stand-in state: the condition keys of the effective skills.
    static inline std::set<std::string> activeConditionKeys;
    static void Reset() {
        activeConditionKeys.clear();
        skillToastsLoaded = 0;
        skillToastsShown = 0;
    }
};

}  // namespace Tonvale
