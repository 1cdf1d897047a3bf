#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "features/shop/TabShopSubItemType.h"
#include "frame/popups/Popup.h"

namespace engine {
class GameObject;
}

namespace Tonvale::UI {

class CButton;
class ControlGridShardItem;
class ControlPreventTouch;
class ControlTradeShopProductGenerator;
class ControlTradeShopTabBase;
class ControlTradeShopTabSubItemBase;

// The base of the tab shops that sell from a grid: a column of main tabs with their sub-tabs, the
// grid of the selected sub-tab and the purchase of a pressed product (the amount chooser, a rewarded
// ad or the question of the purchase). The device back key leaves it open; its back button closes it.
class PopupTabShopBase : public Popup {
public:
    std::string PopupTitle() const override { return "shop_tab"; }
    void ClosePopup() override {}
    // The subclass's opening sequence, run once after the first grid load behind the touch blocker.
    virtual engine::Task<void> InitAsync() = 0;
    // The subclass's top-bar currencies.
    virtual void RefreshPopup() {}

    // Wires the tabs and the grid, then opens the sub-tab.
    void InitTabShop(TabShopSubItemType tradeShopTabItemType);
    // Selects another sub-tab of the open popup.
    void InitSelectedTabSubItem(TabShopSubItemType tradeShopTabItemType);
    engine::Task<void> RefreshProductAsync(TabShopSubItemType tradeShopTabSubItemType);
    void PurchaseProduct(ControlGridShardItem& controlGridShardItem);
    void BuyProductAfterShowAdReward(ControlGridShardItem& controlGridShardItem);

    void OnClickTab(ControlTradeShopTabBase& tradeShopTab);
    void OnClickTabSubItem(ControlTradeShopTabSubItemBase& tradeShopTabItem);
    void OnClickButtonBack();

    const engine::Ref<ControlTradeShopTabBase>& CurrentSelectedTab() const { return currentSelectedTab; }
    const engine::Ref<ControlTradeShopTabSubItemBase>& CurrentSelectedTabSubItem() const { return currentSelectedTabSubItem; }
    bool IsInitialized() const { return isInitialized; }

    // Whether consumable products are bought through the amount chooser.
    bool IsCanProductBuyAmount = false;
    engine::Ref<CButton> ButtonBack;
    engine::Ref<ControlPreventTouch> CtrPreventTouch;
    std::vector<engine::Ref<ControlTradeShopTabBase>> ControlTradeShopTabList;
    engine::Ref<engine::GameObject> RectRebuildScrollTab;
    engine::Ref<ControlTradeShopProductGenerator> TradeShopProductGenerator;

protected:
    void RefreshUI();

private:
    void ChangeSelectedTabFromTabShopSubItemType(TabShopSubItemType type);
    void SetSelectedTab(ControlTradeShopTabBase& tradeShopTab);
    void SetSelectedTabSubItem(ControlTradeShopTabSubItemBase& tradeShopTabItem);
    engine::Task<void> RebuildTabLayout();
    engine::Task<void> PurchaseProductAsync(engine::Ref<ControlGridShardItem> cell);
    engine::Task<void> ProductPurchaseAdvertisment(engine::Ref<ControlGridShardItem> cell);

    engine::Ref<ControlTradeShopTabBase> currentSelectedTab;
    engine::Ref<ControlTradeShopTabSubItemBase> currentSelectedTabSubItem;
    bool isInitialized = false;
};

}  // namespace Tonvale::UI
