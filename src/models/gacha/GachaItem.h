#pragma once

#include <cstdint>
#include <string>

#include "models/gacha/GachaGrade.h"
#include "models/items/RewardItem.h"

namespace Tonvale::Models {

class JsonReader;

// One prize that a lottery can draw, with its weight.
class GachaItem {
public:
    explicit GachaItem(const JsonReader& node);
    // Only the grade and the reward.
    GachaItem(Models::GachaGrade gachaGrade, std::string itemKey, int32_t itemAmount);

    // Members in the order they are read.
    int32_t ID = 0;
    std::string Key;
    Models::GachaGrade GachaGrade = Models::GachaGrade();
    // Its category comes from the item key.
    Models::RewardItem RewardItem;
    int32_t ItemAmountOffset = 0;
    int32_t StarBitItemAmout = 0;
    // The prize's weight among the prizes of its grade.
    double AppearProportion = 0.0;
    int32_t GachaID = 0;
    int32_t Order = 0;
};

}  // namespace Tonvale::Models
