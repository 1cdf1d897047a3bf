#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/DateTime.h"
#include "models/items/RewardItem.h"

namespace Tonvale::Models {

class JsonReader;

// One dark-moon season for one finger mode: four default stages (0 to 3, keyed 1 to 4) and a special
// stage (4), each a fixed chart with its price and rewards.
class DarkMoon {
public:
    // `isThumb`: the thumb season, else the multi-finger one.
    DarkMoon(const JsonReader& node, bool isThumb);

    int32_t ID = 0;
    int32_t Season = 0;
    bool IsThumb = false;
    // As sent.
    engine::DateTime StartDate;
    engine::DateTime EndDate;
    int64_t DefaultMapID1 = 0;
    int64_t DefaultMapID2 = 0;
    int64_t DefaultMapID3 = 0;
    int64_t DefaultMapID4 = 0;
    // The chart of the special stage.
    int64_t SpecialMapID = 0;
    std::string DefaultCostKey;
    // The price of a default stage whose track the player owns, and of a random play.
    int32_t DefaultCostAmount = 0;
    // The price of a default stage whose track the player does not own.
    int32_t DefaultPenaltyCostAmount = 0;
    std::vector<RewardItem> DefaultRewardItems;
    std::string SpecialCostKey;
    int32_t SpecialCostAmount = 0;
    std::vector<RewardItem> SpecialRewardItems;
    int32_t SpecialRequiredClearCount = 0;
    std::vector<RewardItem> AchievRewardItems;
};

}  // namespace Tonvale::Models
