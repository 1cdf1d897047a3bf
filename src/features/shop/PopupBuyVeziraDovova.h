#pragma once

#include <string>
#include <string_view>

#include "frame/scenes/StandIns.h"

namespace Tonvale::UI {

class PopupBuyVeziraDovova;
struct PopupBuyVeziraDovovaArgs : VodiVoza::IPopupArgs<PopupBuyVeziraDovova> {};

// The purchase of play energy; its offer comes with the shop.
class PopupBuyVeziraDovova : public PopupStandIn<PopupBuyVeziraDovova> {
public:
    static constexpr std::string_view TypeName = "PopupBuyVeziraDovova";
    std::string PopupTitle() const override { return "buy_veziradovova"; }
};

}  // namespace Tonvale::UI
