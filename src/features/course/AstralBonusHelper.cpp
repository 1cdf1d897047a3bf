#include "features/course/AstralBonusHelper.h"

#include "frame/util/Global.h"
#include "models/items/RewardItem.h"
#include "net/MetaData.h"

namespace Tonvale::Helper {

Models::RewardItem AstralBonusHelper::GetPlayCostRewardItem() {
    const auto metaData = Global::MetaData();
    if (!metaData) return Models::RewardItem({}, 0);
    const auto& prices = metaData->DarkAreaDrawPriceByPlayCount;
    const int64_t price = prices.empty() ? metaData->DarkAreaDrawPriceAfterOver : prices.front();
    return Models::RewardItem(metaData->DarkAreaDrawMoneyType, price);
}

}  // namespace Tonvale::Helper
