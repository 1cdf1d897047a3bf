/*
 * Runs a shop panel of tabs with sub-tabs that feed one product grid. SetupAsync picks the
 * starting pair from a product ID, while OnClickTabItem and OnClickSubTabItem change it on a
 * press. Each path updates currentTabItem or currentTabSubItem first, then refreshes the tabs,
 * then calls LoadProductAsync, which reads the tab from currentTabItem; selecting after the load
 * starts would fill the grid for the old tab. A finished load also rebuilds the list of currency
 * keys and tells the owner through actionRefreshMultipurpose.
 */
#include "features/shop/trade/ControlShopContentTrade.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/LayoutRebuilder.h"
#include "features/shop/TabShopHelper.h"
#include "features/shop/trade/ControlTradeShopProductGenerator.h"
#include "features/shop/trade/ControlTradeShopTabBase.h"
#include "frame/scenes/SceneManager.h"
#include "frame/util/Global.h"
#include "frame/util/Log.h"
#include "models/gacha/Gacha.h"
#include "net/User.h"
#include "ui/kit/widgets/LoadingType.h"

namespace Tonvale::UI {

using VodiVoza::UI::SceneManager;

namespace {

const std::vector<std::string> DEFAULT_MULTIPURPOSE_ITEMKEY_LIST{"starbit.default", "stardust.default"};

// Tests a numeric range with both ends included, so the GLIMPSE_OF_STAR sub-item values must stay
// together in the enum, with PROFILE_BORDER lowest and ETC highest.
bool IsGlimpseOfStarSub(TabShopSubItemType sub) {
    const auto value = static_cast<int32_t>(sub);
    return value >= static_cast<int32_t>(TabShopSubItemType::GLIMPSE_OF_STAR_PROFILE_BORDER) &&
           value <= static_cast<int32_t>(TabShopSubItemType::GLIMPSE_OF_STAR_ETC);
}

}  // namespace

// Turns a product group key into a position in ControlTradeShopTabList. The order of that list
// must therefore agree with the TAB_INDEX constants.
int32_t ControlShopContentTrade::GetTabIndexFromProductGorupKey(std::string_view key) {
    if (key == TimeLimitStarductShop_IDOL1) return TAB_INDEX_STARTDUST_IDOL1;
    if (key == TimeLimitStarbitShop_IDOL1) return TAB_INDEX_STARTBIT_IDOL1;
    if (key == TimeLimitStarductShop_IDOL2) return TAB_INDEX_STARTDUST_IDOL2;
    if (key == TimeLimitStarbitShop_IDOL2) return TAB_INDEX_STARTBIT_IDOL2;
    Log::Error("여기로 오면 안됩니다");
    return 0;
}

void ControlShopContentTrade::InitUI() {
    for (const auto& tab : ControlTradeShopTabList)
        if (tab)
            tab->SetOnClickItem([this](ControlTradeShopTabBase& pressed) { OnClickTabItem(pressed); },
                                [this](ControlTradeShopTabSubItemBase& pressed) { OnClickSubTabItem(pressed); });
    if (ControlTradeShopProductGenerator) ControlTradeShopProductGenerator->InitGridLayoutList();
    for (std::string_view key : {TimeLimitStarbitShop_IDOL1, TimeLimitStarductShop_IDOL1, TimeLimitStarbitShop_IDOL2, TimeLimitStarductShop_IDOL2})
        InitTimeLimitTab(key);
}

void ControlShopContentTrade::InitTimeLimitTab(std::string_view key) {
    const auto index = static_cast<size_t>(GetTabIndexFromProductGorupKey(key));
    // A list too short for the index, or an empty slot, gives a null tab, and that null is passed
    // on to ShowWhileGroupOnSale.
    ControlTradeShopTabBase* tab = index < ControlTradeShopTabList.size() ? ControlTradeShopTabList[index].Get() : nullptr;
    ControlTradeShopTabLimit::ShowWhileGroupOnSale(tab, key);
}

engine::Task<void> ControlShopContentTrade::SetupAsync(std::string, int64_t targetID) {
    TabShopType tabType = TabShopType::STARDUST;
    TabShopSubItemType sub = TabShopSubItemType::STARDUST_CHARACTERSKIN;
    // Without a positive ID the stardust character skins open. With one, the product's sub-item
    // type decides: a type in the GLIMPSE_OF_STAR range picks that tab, and any other type starts
    // from STARDUST and may be moved by the holder check below.
    if (targetID > 0) {
        sub = Helper::TabShopHelper::GetSubitemTypeFromProductID(targetID);
        tabType = IsGlimpseOfStarSub(sub) ? TabShopType::GLIMPSE_OF_STAR : TabShopType::STARDUST;
    }
    const auto findTab = [this](TabShopType type) -> ControlTradeShopTabBase* {
        for (const auto& tab : ControlTradeShopTabList)
            if (tab && tab->tabShopType == type) return tab.Get();
        return nullptr;
    };
    ControlTradeShopTabBase* tab = findTab(tabType);
    // A product whose sub-tab the chosen tab lacks opens the tab that holds it; else the tab's first sub-tab.
    if (tab && !tab->GetTradeShopTabItemToItemType(sub)) {
        ControlTradeShopTabBase* holder = findTab(Helper::TabShopHelper::GetTabTypeFromTabSubItemType(sub));
        // The holder must be active, so a hidden tab is not opened through a product link. It must
        // also really contain the sub-tab; otherwise the first choice stands.
        if (holder && holder->GetGameObject().ActiveSelf() && holder->GetTradeShopTabItemToItemType(sub)) tab = holder;
    }
    if (tab) {
        SetSelectTabItem(*tab);
        engine::Ref<ControlTradeShopTabSubItemBase> item = tab->GetTradeShopTabItemToItemType(sub);
        if (!item) item = tab->GetFirstTradeShopTabItem();
        SetSelectTabSubItem(item.Get());
    }
    RefreshUI();
    // With no sub-tab selected, for example when the tab has none, the type worked out from the ID
    // is loaded instead.
    auto load = LoadProductAsync(currentTabSubItem ? currentTabSubItem->tradeShopTapItemType : sub);
    co_await load;
}

void ControlShopContentTrade::SetSelectTabItem(ControlTradeShopTabBase& tab) {
    // The old tab closes before the new one opens, so selecting the current tab again leaves it
    // open and selected.
    if (currentTabItem) {
        currentTabItem->IsSelected = false;
        currentTabItem->TabItemClose();
    }
    currentTabItem = &tab;
    tab.IsSelected = true;
    tab.TabItemOpen();
}

void ControlShopContentTrade::SetSelectTabSubItem(ControlTradeShopTabSubItemBase* tradeShopTabItem) {
    // Clearing before setting keeps a single sub-item flagged, even when the same one is passed
    // again. Null leaves none selected.
    if (currentTabSubItem) currentTabSubItem->isSelected = false;
    currentTabSubItem = tradeShopTabItem;
    if (tradeShopTabItem) tradeShopTabItem->isSelected = true;
}

void ControlShopContentTrade::RefreshUI() {
    for (const auto& tab : ControlTradeShopTabList)
        if (tab) tab->RefreshUI();
    // Marked after the tabs have refreshed, so the scroll area is laid out again with their new
    // state.
    if (RectRebuildScrollTab)
        if (engine::RectTransform* rect = engine::RectTransformOf(*RectRebuildScrollTab)) engine::LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

void ControlShopContentTrade::OnClickTabItem(ControlTradeShopTabBase& tab) {
    // Pressing the open tab does nothing, so its current sub-tab is kept and the grid is not
    // reloaded.
    if (currentTabItem && currentTabItem->tabShopType == tab.tabShopType) return;
    SceneManager::PlaySfx("sfx/sfx_tab");
    SetSelectTabItem(tab);
    // A newly opened tab starts on its first sub-tab, not on the one last used there. If it has
    // none, the selection becomes null and no load starts.
    SetSelectTabSubItem(tab.GetFirstTradeShopTabItem().Get());
    RefreshUI();
    if (currentTabSubItem) StartTask(LoadProductAsync(currentTabSubItem->tradeShopTapItemType));
}

void ControlShopContentTrade::OnClickSubTabItem(ControlTradeShopTabSubItemBase& tradeShopTabItem) {
    // Only the sub-item type is compared. currentTabItem is not changed here, so the load pairs
    // the pressed sub-item with the tab already open.
    if (currentTabSubItem && currentTabSubItem->tradeShopTapItemType == tradeShopTabItem.tradeShopTapItemType) return;
    SceneManager::PlaySfx("sfx/sfx_tab");
    SetSelectTabSubItem(&tradeShopTabItem);
    RefreshUI();
    StartTask(LoadProductAsync(tradeShopTabItem.tradeShopTapItemType));
}

engine::Task<void> ControlShopContentTrade::LoadProductAsync(TabShopSubItemType sub) {
    engine::Ref<ControlShopContentTrade> self(*this);
    SceneManager::SetLoading(true, LoadingType::SIMPLE);
    // Read before the wait, so the currency list below is built for the tab this load was started
    // for, even if the selection changes meanwhile.
    const TabShopType tab = currentTabItem ? currentTabItem->tabShopType : TabShopType::STARDUST;
    if (ControlTradeShopProductGenerator) {
        auto fill = ControlTradeShopProductGenerator->SetItemsAsync(sub, tab);
        co_await fill;
    }
    // The panel may be gone once the grid is filled, so its members are touched only if it still
    // exists. The loading display belongs to SceneManager and is turned off either way.
    if (self) RefreshMultipurpose(tab);
    SceneManager::SetLoading(false, LoadingType::BASIC);
}

void ControlShopContentTrade::RefreshMultipurpose(TabShopType tab) {
    // Starts again from the two defaults, so a key added for an earlier tab does not remain. On
    // GACHA_LIMIT_STARDUST_IDOL1 with a released temporary gacha, the list ends with three keys:
    // the defaults and that gacha's StardustItemKey.
    addMultiPurposeItemkeyList = DEFAULT_MULTIPURPOSE_ITEMKEY_LIST;
    const bool stardust = tab == TabShopType::GACHA_LIMIT_STARDUST_IDOL1 || tab == TabShopType::GACHA_LIMIT_STARDUST_IDOL2;
    const bool starbit = tab == TabShopType::GACHA_LIMIT_STARBIT_IDOL1 || tab == TabShopType::GACHA_LIMIT_STARBIT_IDOL2;
    if (stardust || starbit)
        if (const std::shared_ptr<User> user = Global::User(); user && user->Gachas)
            for (const Models::Gacha& gacha : *user->Gachas)
                if (gacha.IsReleased() && gacha.IsTemporary) {
                    addMultiPurposeItemkeyList.push_back(stardust ? gacha.StardustItemKey : gacha.StarBitItemKey);
                    // Only the first match in the user's list counts, so at most one key is added.
                    break;
                }
    // Called even when just the defaults remain, so a key shown for the previous tab can be
    // dropped.
    if (actionRefreshMultipurpose) actionRefreshMultipurpose();
}

TabShopType ControlShopContentTrade::SelectedTab() const { return currentTabItem ? currentTabItem->tabShopType : TabShopType::STARDUST; }

// Before any selection this gives the same default pair, together with SelectedTab, that
// SetupAsync starts from without a product ID.
TabShopSubItemType ControlShopContentTrade::SelectedSubItem() const {
    return currentTabSubItem ? currentTabSubItem->tradeShopTapItemType : TabShopSubItemType::STARDUST_CHARACTERSKIN;
}

}  // namespace Tonvale::UI
