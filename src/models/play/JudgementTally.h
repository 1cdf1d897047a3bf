#pragma once

#include <array>
#include <cstdint>

namespace Tonvale::Models {

// What the judgement of one stage counted, as the stage records take it.
struct JudgementTally {
    double Score = 0.0;
    // Perfect, great, good.
    std::array<int32_t, 3> GradeCounts{};
    int32_t MissCount = 0;
    int32_t MaxCombo = 0;
    float HP = 0.0f;
};

}  // namespace Tonvale::Models
