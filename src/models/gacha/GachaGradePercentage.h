#pragma once

#include <cstdint>

namespace Tonvale::Models {

class JsonReader;

// The grade odds of a lottery. Stored whole; its fields come with the rest of the game data records.
class GachaGradePercentage {
public:
    explicit GachaGradePercentage(const JsonReader& node);
};

}  // namespace Tonvale::Models
