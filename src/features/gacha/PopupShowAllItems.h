#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "frame/scenes/StandIns.h"
#include "models/items/RewardItem.h"

namespace Tonvale::UI {

class PopupShowAllItems;
struct PopupShowAllItemsArgs : VodiVoza::IPopupArgs<PopupShowAllItems> {
    // A start index below 0 starts at the first reward.
    PopupShowAllItemsArgs(std::vector<Models::RewardItem> rewardItemList, int32_t startIndex)
        : RewardItemList(std::move(rewardItemList)), StartIndex(startIndex < 0 ? 0 : startIndex) {}
    std::vector<Models::RewardItem> RewardItemList;
    int32_t StartIndex;
};

// Stand-in until the full reward list lands: it opens with the rewards and closes like any popup.
class PopupShowAllItems : public PopupStandIn<PopupShowAllItems> {
public:
    static constexpr std::string_view TypeName = "PopupShowAllItems";
    std::string PopupTitle() const override { return "showallitems"; }
    std::string_view StandInTitleKey() const override { return "popup.showallitems.title"; }
};

}  // namespace Tonvale::UI
