#pragma once

#include <cstdint>

#include "models/catalogue/StateType.h"

namespace Tonvale::Models {

class JsonReader;

// A step of a guide group.
class ViziGuideStep {
public:
    explicit ViziGuideStep(const JsonReader& node);

    int64_t ID = 0;
    StateType State = StateType::UNRELEASED;
    int32_t StepNumber = 0;
    int64_t ViziGuideGroupID = 0;
};

}  // namespace Tonvale::Models
