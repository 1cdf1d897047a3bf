#pragma once

#include <cstdint>

namespace Tonvale::Models {

class JsonReader;

// One step of the astral boost that a play can be started with: its cost and what it multiplies.
class AstralBoost {
public:
    explicit AstralBoost(const JsonReader& node);

    int32_t Step = 0;
    int32_t Cost = 0;
    float PlayRewardMultiplier = 0.0f;
    float CharacterExpMultiplier = 0.0f;
    float SeasonPassPointMultiplier = 0.0f;
    float EventPointMultiplier = 0.0f;
};

}  // namespace Tonvale::Models
