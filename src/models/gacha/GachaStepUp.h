#pragma once

#include <cstdint>
#include <string>

namespace Tonvale::Models {

class JsonReader;

enum class GachaStepUpType : int32_t { PROBABILITY_FLUCTUATION = 0, DISCOUNT_RATE_CHANGE = 1 };

// One step of a step-up lottery.
class GachaStepUp {
public:
    explicit GachaStepUp(const JsonReader& node);

    int32_t ID = 0;
    // The step's place.
    int32_t Order = 0;
    std::string Key;
    Models::GachaStepUpType GachaStepUpType = Models::GachaStepUpType::PROBABILITY_FLUCTUATION;
    // Empty when the step keeps the lottery's grade shares.
    std::string GradePercentageCase;
    float DisCountPercentage = 0.0f;
    int32_t GachaID = 0;
};

}  // namespace Tonvale::Models
