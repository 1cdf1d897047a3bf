#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "features/course/AstralBonusTypes.h"

namespace Tonvale::Models {
class RewardItem;
}  // namespace Tonvale::Models

namespace Tonvale::Helper {

// The astral bonus table of course draws and the draw price, read from the current User and MetaData on
// every call.
class AstralBonusHelper {
public:
    // Whether a course season runs; the course scene sets it from its ranking reply.
    static inline bool SeasonProgressing = false;
    // The neutral cumulating-score percentage.
    static constexpr int32_t DefalutCumulating = 100;
    // The item that pays a course start instead of the draw currency.
    static constexpr std::string_view ItemAstralInjectKey = "astralinjector";

    // The day's course plays are past the threshold: what a drawn bonus is worth.
    static bool GetIsBonusOver();
    // At or past it: the widget before a draw.
    static bool GetIsBonusOverUI();
    // Past the threshold of the fixed cumulating percentage.
    static bool GetIsAfterOver();

    // The icon of the index, the same over the threshold; "" outside 0 to 9.
    static std::string GetItemKey(int32_t index, bool isBonusOver);
    // The value text of the index, from the larger column when over; "" outside 0 to 9.
    static std::string GetItemValueString(int32_t index, bool isBonusOver);
    static AstralBonusInfo GetAstralBonusFromIndex(int32_t index);
    // A bonus not yet in the list, drawn with the engine's shared generator and appended to it. The list
    // holds fewer than ten distinct indices.
    static AstralBonusInfo GetRandomOtherBonus(std::vector<int32_t>& indexList);

    // The next course draw's price: the entry of the day's play count, past the list the after-over price.
    static Models::RewardItem GetPlayCostRewardItem();
};

}  // namespace Tonvale::Helper
