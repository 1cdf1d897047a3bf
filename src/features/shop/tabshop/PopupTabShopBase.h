#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "features/shop/TabShopSubItemType.h"
#include "frame/popups/Popup.h"

class AnimationController;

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
    // The clips of the tab shops, named after their position in AnimationControllerList.
    enum class AnimationType { CTR_BACKBUTTON = 0, TAB_SHOP_BG = 1, TAB_SHOP_LEFT = 2 };
    static std::string AnimationClipName(size_t index);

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
    // The grid's purchase of a pressed product, refreshing the popup after it.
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
    std::vector<engine::Ref<::AnimationController>> AnimationControllerList;

protected:
    void RefreshUI();
    // Every clip controller at the start of its clip, hidden.
    void InitAnimation();
    // Every clip forward at once; ends when all have.
    engine::Task<void> PlayOpeningAnimation();

private:
    void ChangeSelectedTabFromTabShopSubItemType(TabShopSubItemType type);
    void SetSelectedTab(ControlTradeShopTabBase& tradeShopTab);
    void SetSelectedTabSubItem(ControlTradeShopTabSubItemBase& tradeShopTabItem);
    engine::Task<void> RebuildTabLayout();

    engine::Ref<ControlTradeShopTabBase> currentSelectedTab;
    engine::Ref<ControlTradeShopTabSubItemBase> currentSelectedTabSubItem;
    bool isInitialized = false;
};

}  // namespace Tonvale::UI
