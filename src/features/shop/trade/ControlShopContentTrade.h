#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "features/shop/TabShopSubItemType.h"
#include "features/shop/TabShopType.h"
#include "features/shop/frame/ControlShopContentBase.h"

namespace engine {
class GameObject;
}

namespace Tonvale::UI {

class ControlTradeShopProductGenerator;
class ControlTradeShopTabBase;
class ControlTradeShopTabSubItemBase;

// The TRADE panel of the tabbed shop: the stardust and star-bit tabs and the four tabs of the
// limited-time groups, each with its sub-tabs, beside the grid of the selected sub-tab; the top bar
// shows the currencies of the open tab.
class ControlShopContentTrade : public ControlShopContentBase {
public:
    static constexpr int32_t TAB_INDEX_STARTDUST_IDOL1 = 2;
    static constexpr int32_t TAB_INDEX_STARTBIT_IDOL1 = 3;
    static constexpr int32_t TAB_INDEX_STARTDUST_IDOL2 = 4;
    static constexpr int32_t TAB_INDEX_STARTBIT_IDOL2 = 5;
    static constexpr std::string_view TimeLimitStarductShop_IDOL1 = "TimeLimitStarductShop_IDOL1";
    static constexpr std::string_view TimeLimitStarbitShop_IDOL1 = "TimeLimitStarbitShop_IDOL1";
    static constexpr std::string_view TimeLimitStarductShop_IDOL2 = "TimeLimitStarductShop_IDOL2";
    static constexpr std::string_view TimeLimitStarbitShop_IDOL2 = "TimeLimitStarbitShop_IDOL2";

    Tonvale::ShopTabType ShopTabType() const override { return Tonvale::ShopTabType::TRADE; }
    std::vector<std::string> AddMultiPurposeItemkeyList() const override { return addMultiPurposeItemkeyList; }
    engine::Task<void> SetupAsync(std::string targetAction, int64_t targetID) override;
    void InitUI() override;

    void InitTimeLimitTab(std::string_view key);
    // The tab position of a limited-time group key; 0, with an error line, for any other key.
    static int32_t GetTabIndexFromProductGorupKey(std::string_view key);
    void OnClickTabItem(ControlTradeShopTabBase& tab);
    void OnClickSubTabItem(ControlTradeShopTabSubItemBase& tradeShopTabItem);
    void SetSelectTabItem(ControlTradeShopTabBase& tab);
    void SetSelectTabSubItem(ControlTradeShopTabSubItemBase* tradeShopTabItem);
    void RefreshUI();
    engine::Task<void> LoadProductAsync(TabShopSubItemType sub);
    void RefreshMultipurpose(TabShopType tab);

    TabShopType SelectedTab() const;
    TabShopSubItemType SelectedSubItem() const;

    std::vector<engine::Ref<ControlTradeShopTabBase>> ControlTradeShopTabList;
    engine::Ref<engine::GameObject> RectRebuildScrollTab;
    engine::Ref<UI::ControlTradeShopProductGenerator> ControlTradeShopProductGenerator;

private:
    engine::Ref<ControlTradeShopTabBase> currentTabItem;
    engine::Ref<ControlTradeShopTabSubItemBase> currentTabSubItem;
    std::vector<std::string> addMultiPurposeItemkeyList{"starbit.default", "stardust.default"};
};

}  // namespace Tonvale::UI
