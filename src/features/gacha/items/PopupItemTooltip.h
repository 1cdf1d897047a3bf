#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "frame/scenes/StandIns.h"
#include "models/items/RewardItem.h"

namespace Tonvale::UI {

class PopupItemTooltip;
struct PopupItemTooltipArgs : VodiVoza::IPopupArgs<PopupItemTooltip> {
    explicit PopupItemTooltipArgs(Models::RewardItem rewardItem) : RewardItem(std::move(rewardItem)) {}
    Models::RewardItem RewardItem;
};

// Stand-in until the item popups land: the full item popup (description and ways to obtain).
class PopupItemTooltip : public PopupStandIn<PopupItemTooltip> {
public:
    static constexpr std::string_view TypeName = "PopupItemTooltip";
    std::string PopupTitle() const override { return "itemtooltip"; }
    std::string_view StandInTitleKey() const override { return "popup.itemtooltip.title"; }
};

}  // namespace Tonvale::UI
