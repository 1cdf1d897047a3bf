#pragma once

#include <cstdint>

namespace Tonvale::Models {

class JsonReader;

// The player's counters on one lottery.
class UserGacha {
public:
    explicit UserGacha(const JsonReader& node);

    int32_t ID = 0;
    int32_t DrawCount = 0;
    int32_t SSRStack = 0;
    // The next step of a step-up lottery.
    int32_t StepUpCount = 0;
    int32_t GachaID = 0;
};

}  // namespace Tonvale::Models
