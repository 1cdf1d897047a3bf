#pragma once

#include <cstdint>
#include <string>

namespace Tonvale::Models {

class JsonReader;

// A bonus that comes with one drawn prize.
class GachaBonusItem {
public:
    explicit GachaBonusItem(const JsonReader& node);

    int32_t ID = 0;
    std::string ItemKey;
    int32_t ItemAmount = 0;
    // The drawn prize that brings this bonus.
    int32_t GachaItemID = 0;
};

}  // namespace Tonvale::Models
