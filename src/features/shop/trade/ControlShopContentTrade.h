#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "features/shop/TabShopSubItemType.h"
#include "features/shop/TabShopType.h"
#include "features/shop/frame/ControlShopContentStandIn.h"

namespace Tonvale::UI {

// The TRADE panel of the tabbed shop. Stand-in until the trade shop content lands: a target product
// above 0 chooses the tab and sub-tab that sell it, otherwise the stardust tab's character skins,
// showing only which; no products or gacha-limited tabs yet.
class ControlShopContentTrade : public ControlShopContentStandIn {
public:
    Tonvale::ShopTabType ShopTabType() const override { return Tonvale::ShopTabType::TRADE; }
    std::vector<std::string> AddMultiPurposeItemkeyList() const override { return {"starbit.default", "stardust.default"}; }
    engine::Task<void> SetupAsync(std::string targetAction, int64_t targetID) override;

    TabShopType SelectedTab() const { return selectedTab; }
    TabShopSubItemType SelectedSubItem() const { return selectedSubItem; }

private:
    TabShopType selectedTab = TabShopType::STARDUST;
    TabShopSubItemType selectedSubItem = TabShopSubItemType::STARDUST_CHARACTERSKIN;
};

}  // namespace Tonvale::UI
