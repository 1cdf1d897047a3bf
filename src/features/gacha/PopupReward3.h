#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "frame/scenes/StandIns.h"
#include "models/items/RewardItem.h"

namespace Tonvale::UI {

class PopupReward3;
struct PopupReward3Args : VodiVoza::IPopupArgs<PopupReward3> {
    explicit PopupReward3Args(std::vector<Models::RewardItem> rewardItems) : RewardItems(std::move(rewardItems)) {}
    std::vector<Models::RewardItem> RewardItems;
};

// Stand-in until the reward presentation lands: it opens with the rewards and closes like any popup.
class PopupReward3 : public PopupStandIn<PopupReward3> {
public:
    static constexpr std::string_view TypeName = "PopupReward3";
    std::string PopupTitle() const override { return "reward"; }
    std::string_view StandInTitleKey() const override { return "popup.reward.title"; }
};

}  // namespace Tonvale::UI
