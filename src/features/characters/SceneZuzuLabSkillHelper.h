#pragma once

#include <cstdint>
#include <vector>

namespace Tonvale {

namespace Models {
class Skill;
}

// The lab's price ratio of the player's effective discount skill. It starts at 1, so a lab visited before
// any such skill shows its prices unchanged, and keeps the last ratio found.
class SceneZuzuLabSkillHelper {
public:
    static inline float DiscountRatio = 1.0f;

    // Takes the ratio of the effective discount skill; nothing for a guest or without one.
    static void Setup();

    // The price the lab shows: the ceiling of the price times the ratio.
    static int64_t DiscountedPrice(int64_t price);

    // The player's effective skills include the lab discount, and those skills.
    static bool IsDiscountSkillActive();
    static std::vector<Models::Skill> DiscountSkills();

    static void Reset();
};

}  // namespace Tonvale
