#pragma once

#include <cstdint>
#include <optional>

#include "models/characters/Skills.h"

namespace Tonvale {

// Stand-in until the characters feature lands: the values of the skills triggered for the current play.
class SceneGamePlaySkillHelper {
public:
    static inline float MaxHpValue = 1.0f;
    static inline float HpRecoveryIncrease = 1.0f;
    static inline int32_t ComboMultiply = 0;

    // The values of a play's triggered skills. Stand-in: the skills' effect values are not known yet, so
    // every play starts from the plain values.
    static void Setup(const std::optional<Models::Skills>& triggeredSkill) {
        (void)triggeredSkill;
        Reset();
    }

    static void Reset() {
        MaxHpValue = 1.0f;
        HpRecoveryIncrease = 1.0f;
        ComboMultiply = 0;
    }
};

}  // namespace Tonvale
