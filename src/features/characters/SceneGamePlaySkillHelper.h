#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "models/characters/Skills.h"

namespace Tonvale {

// The play's numbers of the skill a play start or play end reported. They start neutral, so a play that
// reads them before any report found its skill plays unchanged; later they keep the last values found.
class SceneGamePlaySkillHelper {
public:
    static inline float MaxHpValue = 1.0f;
    static inline float HpRecoveryIncrease = 1.0f;
    static inline int32_t ComboMultiply = 1;

    // Takes the numbers of the user's skill whose item key the report names; nothing for a guest, no
    // report, a report without a character or a skill the user does not have.
    static void Setup(const std::optional<Models::Skills>& triggeredSkill);

    // The neutral numbers, as at start-up.
    static void Reset();

    // Whether the player's effective skill is one of that condition key (see SkillManager).
    static bool IsSkillActive(std::string_view conditionKey);
};

}  // namespace Tonvale
