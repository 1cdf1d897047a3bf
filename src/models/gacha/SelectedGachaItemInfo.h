#pragma once

#include <cstdint>
#include <string>

namespace Tonvale::Models {

class JsonReader;

// One drawn result of a lottery draw.
class SelectedGachaItemInfo {
public:
    explicit SelectedGachaItemInfo(const JsonReader& node);

    // The Key of the drawn GachaItem.
    std::string GachaItemKey;
    int32_t Amount = 0;
    // The result was turned into star bits.
    bool IsStarBit = false;
};

}  // namespace Tonvale::Models
