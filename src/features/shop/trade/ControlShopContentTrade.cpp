#include "features/shop/trade/ControlShopContentTrade.h"

#include "features/shop/TabShopHelper.h"

namespace Tonvale::UI {

engine::Task<void> ControlShopContentTrade::SetupAsync(std::string, int64_t targetID) {
    selectedSubItem = targetID > 0 ? Helper::TabShopHelper::GetSubitemTypeFromProductID(targetID) : TabShopSubItemType::STARDUST_CHARACTERSKIN;
    selectedTab = Helper::TabShopHelper::GetTabTypeFromTabSubItemType(selectedSubItem);
    ShowView(targetID > 0 ? "popup.shopmanager.trade.product" : "popup.shopmanager.trade.stardust");
    co_return;
}

}  // namespace Tonvale::UI
