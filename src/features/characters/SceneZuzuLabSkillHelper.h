#pragma once

#include <cstdint>
#include <vector>

namespace Tonvale {

namespace Models {
class Skill;
}

// The lab's discount of the player's effective discount skill, in whole percent. It starts at 0, so a lab
// visited before any such skill shows its prices unchanged, and keeps the last discount found.
class SceneZuzuLabSkillHelper {
public:
    // 0 to 100.
    static inline int32_t DiscountPercent = 0;

    // Takes the ratio of the effective discount skill; nothing for a guest or without one.
    static void Setup();

    // The price the lab shows and charges: the price less the discount, rounded up to a whole unit,
    // computed in integers (a ratio in floating point would show 71 for 30 % off 100).
    static int64_t DiscountedPrice(int64_t price);

    // The player's effective skills include the lab discount, and those skills.
    static bool IsDiscountSkillActive();
    static std::vector<Models::Skill> DiscountSkills();

    static void Reset();
};

}  // namespace Tonvale
