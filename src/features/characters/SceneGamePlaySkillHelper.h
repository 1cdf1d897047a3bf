#pragma once

#include <cstdint>

namespace Tonvale {

// Stand-in until the characters feature lands: the values of the skills triggered for the current play.
class SceneGamePlaySkillHelper {
public:
    static inline float MaxHpValue = 1.0f;
    static inline float HpRecoveryIncrease = 1.0f;
    static inline int32_t ComboMultiply = 0;

    static void Reset() {
        MaxHpValue = 1.0f;
        HpRecoveryIncrease = 1.0f;
        ComboMultiply = 0;
    }
};

}  // namespace Tonvale
