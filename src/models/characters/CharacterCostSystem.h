#pragma once

#include <cstdint>
#include <vector>

#include "models/characters/ReverseSlots.h"
#include "models/items/UpdatedItem.h"

namespace Tonvale::Models {

class JsonReader;

// What completing each reverse step of an awakening stage costs.
class CharacterCostSystem {
public:
    explicit CharacterCostSystem(const JsonReader& node);

    int64_t ID = 0;
    // Slot r from "costs" followed by r + 1.
    ReverseSlots<std::vector<UpdatedItem>> Costs;
};

}  // namespace Tonvale::Models
