#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "models/shop/ShopTabType.h"
#include "frame/scenes/StandIns.h"

namespace Tonvale::UI {

class PopupShopManager;

struct PopupShopManagerArgs : VodiVoza::IPopupArgs<PopupShopManager> {
    PopupShopManagerArgs(Tonvale::ShopTabType shopTabType, std::string targetAction, int64_t targetProductID)
        : ShopTabType(shopTabType), TargetAction(std::move(targetAction)), TargetProductID(targetProductID) {}
    Tonvale::ShopTabType ShopTabType;
    std::string TargetAction;
    int64_t TargetProductID;
};

// The tabbed shop. Its pages come with the shop; until then it only knows its tab.
class PopupShopManager : public PopupStandIn<PopupShopManager> {
public:
    static constexpr std::string_view TypeName = "PopupShopManager";
    std::string PopupTitle() const override { return "shop"; }
    std::string_view StandInTitleKey() const override { return "popup.shop.title"; }

    engine::Task<void> SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupShopManager>> popupArgs) override {
        if (const auto* args = dynamic_cast<const PopupShopManagerArgs*>(popupArgs.get())) CurrentTab = args->ShopTabType;
        return PopupStandIn::SetupAsync(std::move(popupArgs));
    }
    // Switches the open shop to the tab of that type, with target "none".
    void ChangeShopTabFromTabType(ShopTabType shopTabType) { CurrentTab = shopTabType; }

    ShopTabType CurrentTab = ShopTabType::MUSIC;
};

}  // namespace Tonvale::UI
