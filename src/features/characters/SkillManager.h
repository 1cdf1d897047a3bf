#pragma once

#include <set>
#include <string>
#include <string_view>

namespace Tonvale {

// Stand-in until the characters feature lands: which skill condition keys are in effect for the player.
class SkillManager {
public:
    // True when any currently effective skill of the player has this condition key.
    static bool CheckSkillActivationBySkillConditionKey(std::string_view conditionKey) {
        return activeConditionKeys.contains(std::string(conditionKey));
    }

    // Stand-in state: the condition keys of the effective skills.
    static inline std::set<std::string> activeConditionKeys;
    static void Reset() { activeConditionKeys.clear(); }
};

}  // namespace Tonvale
