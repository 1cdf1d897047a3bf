#pragma once

#include "features/shop/frame/ControlShopContentTabItemBase.h"
#include "features/shop/trade/ShopCurrencyContentType.h"

namespace Tonvale::UI {

// A sub-tab button of the currency panel; its badge follows the shop's badge rule of its sub-content.
class ControlShopContentCurrencyTabItem : public ControlShopContentTabItemBase<Tonvale::ShopCurrencyContentType> {
public:
    void RefreshUI() override;
    // The badge rule of a sub-content.
    static bool IsNeedShowAlarm(Tonvale::ShopCurrencyContentType type);
};

}  // namespace Tonvale::UI
