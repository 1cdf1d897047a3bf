#pragma once

#include <cstdint>

#include "models/gacha/GachaGrade.h"

namespace Tonvale::Models {

class JsonReader;

// The share of one grade among a lottery's draws.
class GachaGradePercentage {
public:
    explicit GachaGradePercentage(const JsonReader& node);

    int32_t ID = 0;
    Models::GachaGrade GachaGrade = Models::GachaGrade();
    double Percentage = 0.0;
    int32_t GachaID = 0;
};

}  // namespace Tonvale::Models
