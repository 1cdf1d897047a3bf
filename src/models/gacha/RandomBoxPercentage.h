#pragma once

#include <cstdint>
#include <string>

namespace Tonvale::Models {

class JsonReader;

// One possible content of a random box item.
class RandomBoxPercentage {
public:
    explicit RandomBoxPercentage(const JsonReader& node);

    float AppearProportion = 0.0f;
    std::string AppearItemKey;
    int64_t Value = 0;
    // The box item.
    int64_t ItemID = 0;
};

}  // namespace Tonvale::Models
