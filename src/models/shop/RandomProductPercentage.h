#pragma once

#include <cstdint>

namespace Tonvale::Models {

class JsonReader;

// One entry of a random product's draw.
class RandomProductPercentage {
public:
    explicit RandomProductPercentage(const JsonReader& node);

    int64_t ProductID = 0;
    int32_t AppearProportion = 0;
    int32_t Amount = 0;
};

}  // namespace Tonvale::Models
