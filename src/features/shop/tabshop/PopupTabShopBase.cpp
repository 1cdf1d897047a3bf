/*
 * Runs the shared behaviour of the tab shops: choosing a tab and sub-tab, loading the grid for
 * them and passing purchases to the product generator. InitTabShop wires the callbacks and makes
 * the first selection. That selection and later tab presses end in RefreshUI, which redraws the
 * tabs, starts RefreshProductAsync for the selected sub-tab and calls the subclass's RefreshPopup.
 * The first load to finish also runs the subclass's InitAsync behind the touch blocker. The
 * current tab and sub-tab are the state that these steps share.
 */
#include "features/shop/tabshop/PopupTabShopBase.h"

#include <memory>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/LayoutRebuilder.h"
#include "features/shop/TabShopHelper.h"
#include "features/shop/trade/ControlGridShardItem.h"
#include "features/shop/trade/ControlTradeShopProductGenerator.h"
#include "features/shop/trade/ControlTradeShopTabBase.h"
#include "frame/scenes/SceneManager.h"
#include "models/shop/Product.h"
#include "ui/kit/widgets/AnimationController.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/ControlPreventTouch.h"
#include "ui/kit/widgets/LoadingType.h"

namespace Tonvale::UI {

using VodiVoza::UI::IndicatorFlags;
using VodiVoza::UI::SceneManager;

std::string PopupTabShopBase::AnimationClipName(size_t index) {
    switch (index) {
        case static_cast<size_t>(AnimationType::CTR_BACKBUTTON): return "CTR_BACKBUTTON";
        case static_cast<size_t>(AnimationType::TAB_SHOP_BG): return "TAB_SHOP_BG";
        case static_cast<size_t>(AnimationType::TAB_SHOP_LEFT): return "TAB_SHOP_LEFT";
        // Positions past the named three use their number as the clip name, so slot 3 plays "3".
        default: return std::to_string(index);
    }
}

void PopupTabShopBase::InitAnimation() {
    // An empty slot is skipped but keeps its position, because the index selects the clip name;
    // removing a slot would shift the names of those after it.
    for (size_t i = 0; i < AnimationControllerList.size(); ++i)
        if (AnimationControllerList[i]) AnimationControllerList[i]->AnimationInit(0.0f, AnimationClipName(i), -1.0f);
}

engine::Task<void> PopupTabShopBase::PlayOpeningAnimation() {
    std::vector<engine::Task<void>> plays;
    for (const auto& controller : AnimationControllerList)
        if (controller) plays.push_back(controller->ForcePlay(1.0f, "", true, {}));
    engine::WhenAll all(std::move(plays));
    co_await all;
}

// Meant to run once for each popup, since every call adds another subscription to the back button.
// InitSelectedTabSubItem changes the selection without wiring anything again.
void PopupTabShopBase::InitTabShop(TabShopSubItemType tradeShopTabItemType) {
    SceneManager::PlaySfx("sfx/sfx_prof_card_IBT");
    if (ButtonBack) AddSubscription(ButtonBack->OnClickAsObservable().Subscribe([this](engine::Unit) { OnClickButtonBack(); }));
    for (const auto& tab : ControlTradeShopTabList) {
        if (!tab) continue;
        tab->SetOnClickItem([this](ControlTradeShopTabBase& pressed) { OnClickTab(pressed); },
                            [this](ControlTradeShopTabSubItemBase& pressed) { OnClickTabSubItem(pressed); });
        // All tabs start closed, so the selection at the end opens just the chosen one.
        tab->TabItemClose();
    }
    if (TradeShopProductGenerator) {
        TradeShopProductGenerator->InitGridLayoutList();
        TradeShopProductGenerator->IsCanProductBuyAmount = IsCanProductBuyAmount;
        TradeShopProductGenerator->SetOnClickAction([this](ControlGridShardItem& cell) { PurchaseProduct(cell); });
        TradeShopProductGenerator->actionRefresh = [this] { RefreshPopup(); };
    }
    // Comes last because it starts the first grid load, and by then the generator needs its layout
    // list and callbacks.
    ChangeSelectedTabFromTabShopSubItemType(tradeShopTabItemType);
}

void PopupTabShopBase::InitSelectedTabSubItem(TabShopSubItemType tradeShopTabItemType) {
    ChangeSelectedTabFromTabShopSubItemType(tradeShopTabItemType);
}

// Takes the first tab of the type that owns the sub-tab. If that tab is hidden and no shown tab
// has the sub-tab, the hidden one stays chosen. If no tab has the type, the selection stays as it
// was, but the UI is still refreshed.
void PopupTabShopBase::ChangeSelectedTabFromTabShopSubItemType(TabShopSubItemType type) {
    const TabShopType tabType = Helper::TabShopHelper::GetTabTypeFromTabSubItemType(type);
    ControlTradeShopTabBase* chosen = nullptr;
    for (const auto& tab : ControlTradeShopTabList)
        if (tab && tab->tabShopType == tabType) {
            chosen = tab.Get();
            break;
        }
    // The limited tabs of both idols list the same sub-tabs: a hidden tab gives way to a shown one that has it.
    if (chosen && !chosen->GetGameObject().ActiveSelf())
        for (const auto& tab : ControlTradeShopTabList)
            if (tab && tab->GetGameObject().ActiveSelf() && tab->GetTradeShopTabItemToItemType(type)) {
                chosen = tab.Get();
                break;
            }
    if (chosen) {
        SetSelectedTab(*chosen);
        if (engine::Ref<ControlTradeShopTabSubItemBase> item = chosen->GetTradeShopTabItemToItemType(type)) SetSelectedTabSubItem(*item);
    }
    RefreshUI();
}

void PopupTabShopBase::SetSelectedTab(ControlTradeShopTabBase& tradeShopTab) {
    // The old tab closes before the new one opens. The order matters when both are the same tab:
    // it closes, opens again and ends up open.
    if (currentSelectedTab) {
        currentSelectedTab->IsSelected = false;
        currentSelectedTab->TabItemClose();
    }
    currentSelectedTab = &tradeShopTab;
    tradeShopTab.IsSelected = true;
    tradeShopTab.TabItemOpen();
}

void PopupTabShopBase::SetSelectedTabSubItem(ControlTradeShopTabSubItemBase& tradeShopTabItem) {
    if (currentSelectedTabSubItem) currentSelectedTabSubItem->isSelected = false;
    currentSelectedTabSubItem = &tradeShopTabItem;
    tradeShopTabItem.isSelected = true;
}

void PopupTabShopBase::OnClickTab(ControlTradeShopTabBase& tradeShopTab) {
    // Compares types and not objects, so pressing the tab that is already selected makes no sound
    // and reloads nothing.
    if (currentSelectedTab && currentSelectedTab->tabShopType == tradeShopTab.tabShopType) return;
    SceneManager::PlaySfx("sfx/sfx_tab");
    SetSelectedTab(tradeShopTab);
    // A newly pressed tab starts at its first sub-tab; it does not remember the one last used
    // there.
    if (engine::Ref<ControlTradeShopTabSubItemBase> first = tradeShopTab.GetFirstTradeShopTabItem()) SetSelectedTabSubItem(*first);
    RefreshUI();
}

void PopupTabShopBase::OnClickTabSubItem(ControlTradeShopTabSubItemBase& tradeShopTabItem) {
    if (currentSelectedTabSubItem && currentSelectedTabSubItem->tradeShopTapItemType == tradeShopTabItem.tradeShopTapItemType) return;
    SceneManager::PlaySfx("sfx/sfx_tab");
    SetSelectedTabSubItem(tradeShopTabItem);
    RefreshUI();
}

void PopupTabShopBase::RefreshUI() {
    for (const auto& tab : ControlTradeShopTabList)
        if (tab) tab->RefreshUI();
    StartTask(RebuildTabLayout());
    // Without a selected sub-tab no grid load starts, though the tabs and the subclass's part are
    // still refreshed.
    if (currentSelectedTabSubItem) StartTask(RefreshProductAsync(currentSelectedTabSubItem->tradeShopTapItemType));
    RefreshPopup();
}

engine::Task<void> PopupTabShopBase::RebuildTabLayout() {
    if (RectRebuildScrollTab)
        if (engine::RectTransform* rect = engine::RectTransformOf(*RectRebuildScrollTab)) engine::LayoutRebuilder::MarkLayoutForRebuild(*rect);
    co_return;
}

void PopupTabShopBase::OnClickButtonBack() {
    SceneManager::PlaySfx("sfx/sfx_button_back");
    Close();
}

engine::Task<void> PopupTabShopBase::RefreshProductAsync(TabShopSubItemType tradeShopTabSubItemType) {
    // Tested after each await, because the popup may be gone by the time a load or the opening
    // finishes.
    engine::Ref<PopupTabShopBase> self(*this);
    SceneManager::SetLoading(true, LoadingType::SIMPLE);
    if (TradeShopProductGenerator && currentSelectedTab) {
        auto load = TradeShopProductGenerator->SetItemsAsync(tradeShopTabSubItemType, currentSelectedTab->tabShopType);
        co_await load;
    }
    // Comes before the test of self, so the loading indicator is taken down even if the popup has
    // gone in the meantime.
    SceneManager::SetLoading(false, LoadingType::SIMPLE);
    if (!self || isInitialized) co_return;
    // Set before InitAsync is awaited. If the player switches sub-tabs and a second load ends
    // during the opening, that load returns above and the opening does not run twice.
    isInitialized = true;
    if (CtrPreventTouch) CtrPreventTouch->SetPreventTouch(true);
    auto opening = InitAsync();
    co_await opening;
    if (self && CtrPreventTouch) CtrPreventTouch->SetPreventTouch(false);
}

void PopupTabShopBase::PurchaseProduct(ControlGridShardItem& controlGridShardItem) {
    if (!TradeShopProductGenerator) return;
    // Copied again on each purchase, so a value the popup changed after InitTabShop still reaches
    // the generator.
    TradeShopProductGenerator->IsCanProductBuyAmount = IsCanProductBuyAmount;
    TradeShopProductGenerator->PurchaseProduct(controlGridShardItem);
}

void PopupTabShopBase::BuyProductAfterShowAdReward(ControlGridShardItem& controlGridShardItem) {
    if (TradeShopProductGenerator) TradeShopProductGenerator->BuyProductAfterShowAdReward(controlGridShardItem);
}

}  // namespace Tonvale::UI
