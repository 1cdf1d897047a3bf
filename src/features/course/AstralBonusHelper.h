#pragma once

namespace Tonvale::Models {
class RewardItem;
}  // namespace Tonvale::Models

namespace Tonvale::Helper {

// Stand-in until the course mode lands: the course draw's price the pre-play popup shows.
class AstralBonusHelper {
public:
    // The next course draw's price in the server's draw currency. No draw is counted before the course
    // mode lands, so it is the first draw's price, or the price past the table's end when it has none.
    static Models::RewardItem GetPlayCostRewardItem();
};

}  // namespace Tonvale::Helper
