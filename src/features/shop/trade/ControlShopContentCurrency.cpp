/*
 * Drives a panel whose fragment, dark-matter and energy sub-tabs share one product grid.
 * SetupAsync, with its target action, and a button press, through ActionSelectContentTabItem, both
 * move the highlight with ChangeUICurrentContentTab and then run LoadProductAsync to refill the
 * grid. InitUI connects the buttons, so presses have no effect here before it has run. The
 * coroutines keep a Ref to the panel and test it after a frame wait before touching members again.
 */
#include "features/shop/trade/ControlShopContentCurrency.h"

#include "engine/core/GameObject.h"
#include "features/shop/ShopHelper.h"
#include "features/shop/TabShopSubItemType.h"
#include "features/shop/TabShopType.h"
#include "features/shop/trade/ControlShopContentCurrencyTabItem.h"
#include "features/shop/trade/ControlTradeShopProductGenerator.h"

namespace Tonvale::UI {

using Helper::ShopHelper;

void ControlShopContentCurrency::InitUI() {
    for (const auto& item : ControlShopContentCurrencyTabItemList) {
        if (!item) continue;
        // The handler receives the base type, so the cast recovers the concrete button. It
        // captures the panel by raw pointer, so the panel must outlive any press.
        item->SetAction([this](ControlShopContentTabItemBase<ShopCurrencyContentType>& pressed) {
            if (auto* tab = dynamic_cast<ControlShopContentCurrencyTabItem*>(&pressed)) ActionSelectContentTabItem(*tab);
        });
        item->SetUISelect(false);
    }
    if (ControlTradeShopProductGenerator) ControlTradeShopProductGenerator->InitGridLayoutList();
}

engine::Task<void> ControlShopContentCurrency::SetupAsync(std::string targetAction, int64_t) {
    engine::Ref<ControlShopContentCurrency> self(*this);
    // FRAGMENT is the fallback: an action matching neither constant below opens the fragment
    // sub-tab.
    ShopCurrencyContentType type = ShopCurrencyContentType::FRAGMENT;
    if (targetAction == ShopHelper::SHOP_ACTION_CURRENCY_DARKMATTER) type = ShopCurrencyContentType::DARKMATTER;
    if (targetAction == ShopHelper::SHOP_ACTION_CURRENCY_ENERGY) type = ShopCurrencyContentType::ENERGY;
    // If no button has this type, the highlight stays where it was, but the products of the type
    // are still loaded below.
    for (const auto& item : ControlShopContentCurrencyTabItemList)
        if (item && item->Type == type) {
            ChangeUICurrentContentTab(item.Get());
            break;
        }
    co_await engine::NextFrame{};
    if (!self) co_return;
    auto load = LoadProductAsync(type);
    co_await load;
}

void ControlShopContentCurrency::ChangeUICurrentContentTab(ControlShopContentCurrencyTabItem* item) {
    // Clearing the old button first means that passing the current one again leaves it selected.
    // Null just clears the selection.
    if (currentControlShopContentCurrencyTabItem) currentControlShopContentCurrencyTabItem->SetUISelect(false);
    currentControlShopContentCurrencyTabItem = item;
    if (item) item->SetUISelect(true);
}

void ControlShopContentCurrency::ActionSelectContentTabItem(ControlShopContentCurrencyTabItem& item) {
    // Compares types, so pressing the selected sub-tab does not reload the grid. SetupAsync skips
    // this test and loads each time.
    if (currentControlShopContentCurrencyTabItem && currentControlShopContentCurrencyTabItem->Type == item.Type) return;
    ChangeUICurrentContentTab(&item);
    StartTask(LoadProductAsync(item.Type));
}

engine::Task<void> ControlShopContentCurrency::LoadProductAsync(ShopCurrencyContentType type) {
    engine::Ref<ControlShopContentCurrency> self(*this);
    co_await engine::NextFrame{};
    if (!self) co_return;
    // The sub-item type and tab type go to the grid as a pair, so a new content type must set
    // both.
    TabShopSubItemType sub = TabShopSubItemType::FRAGMENT;
    TabShopType tab = TabShopType::FRAGMENT;
    if (type == ShopCurrencyContentType::DARKMATTER) {
        sub = TabShopSubItemType::DARKMATTER;
        tab = TabShopType::DARKMATTER;
    } else if (type == ShopCurrencyContentType::ENERGY) {
        // The visit is saved before the button refreshes, so its badge is worked out after the
        // save. Both happen even when there is no grid to fill.
        ShopHelper::SaveEnergyShopTime();
        for (const auto& item : ControlShopContentCurrencyTabItemList)
            if (item && item->Type == ShopCurrencyContentType::ENERGY) {
                item->RefreshUI();
                break;
            }
        sub = TabShopSubItemType::ENERGY;
        tab = TabShopType::ENERGY;
    }
    if (!ControlTradeShopProductGenerator) co_return;
    auto fill = ControlTradeShopProductGenerator->RefreshProductAsync(sub, tab);
    co_await fill;
}

ControlShopContentCurrency::ShopCurrencyContentType ControlShopContentCurrency::SelectedType() const {
    return currentControlShopContentCurrencyTabItem ? currentControlShopContentCurrencyTabItem->Type : ShopCurrencyContentType::FRAGMENT;
}

}  // namespace Tonvale::UI
