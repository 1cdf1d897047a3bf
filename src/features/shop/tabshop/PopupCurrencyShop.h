/*
 * Declares the currency tab shop and the arguments that open it at a chosen sub-tab, leaving tab
 * selection, grid loading and purchases to PopupTabShopBase.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "features/shop/TabShopSubItemType.h"
#include "features/shop/tabshop/PopupTabShopBase.h"
#include "frame/popups/IPopupArgs.h"

namespace Tonvale::UI {

// Declared ahead because the arguments struct names the popup as a template parameter before the
// class is defined.
class PopupCurrencyShop;

struct PopupCurrencyShopArgs : VodiVoza::IPopupArgs<PopupCurrencyShop> {
    explicit PopupCurrencyShopArgs(Tonvale::TabShopSubItemType tradeShopTabSubItemType) : TradeShopTabSubItemType(tradeShopTabSubItemType) {}
    Tonvale::TabShopSubItemType TradeShopTabSubItemType;
};

// The fragment and dark-matter products as a tab shop of their own, with the dots of both tabs.
class PopupCurrencyShop : public PopupTabShopBase, public VodiVoza::IPopupSetupAsync<PopupCurrencyShop> {
public:
    static constexpr std::string_view TypeName = "PopupCurrencyShop";

    std::string PopupTitle() const override { return "shop_currency"; }
    engine::Task<void> SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupCurrencyShop>> popupArgs) override;
    engine::Task<void> InitAsync() override;
    // The base calls this at the end of each RefreshUI and hands it to the grid as its refresh
    // action, so it must bear repeated calls.
    void RefreshPopup() override;

    engine::Ref<engine::GameObject> RectFragmentTabAlarm;
    engine::Ref<engine::GameObject> RectDarkmatterTabAlarm;

protected:
    void Awake() override;
};

}  // namespace Tonvale::UI
