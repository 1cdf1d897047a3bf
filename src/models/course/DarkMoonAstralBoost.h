#pragma once

#include <cstdint>

namespace Tonvale::Models {

class JsonReader;

// One boost step of dark-moon plays; the user's list of steps is indexed by the step number.
class DarkMoonAstralBoost {
public:
    explicit DarkMoonAstralBoost(const JsonReader& node);

    // Multiplies a default stage's price.
    int32_t CostMultiplier = 0;
    float RewardMultiplier = 0.0f;
};

}  // namespace Tonvale::Models
