#include "features/shop/tabshop/PopupTabShopBase.h"

#include <memory>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/LayoutRebuilder.h"
#include "features/shop/ProductHelper.h"
#include "features/shop/TabShopHelper.h"
#include "features/shop/tabshop/PopupProductBuyAmount.h"
#include "features/shop/trade/ControlGridShardItem.h"
#include "features/shop/trade/ControlTradeShopProductGenerator.h"
#include "features/shop/trade/ControlTradeShopTabBase.h"
#include "features/songs/AdPlayListHelper.h"
#include "frame/localisation/L.h"
#include "frame/popups/PopupAlert.h"
#include "frame/popups/PopupAsyncOperation.h"
#include "frame/popups/PopupManager.h"
#include "frame/scenes/SceneManager.h"
#include "frame/services/AdManager.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Global.h"
#include "models/items/Item.h"
#include "models/items/UserItem.h"
#include "models/shop/Product.h"
#include "net/User.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/ControlPreventTouch.h"
#include "ui/kit/widgets/LoadingType.h"

namespace Tonvale::UI {

using VodiVoza::UI::IndicatorFlags;
using VodiVoza::UI::SceneManager;

void PopupTabShopBase::InitTabShop(TabShopSubItemType tradeShopTabItemType) {
    SceneManager::PlaySfx("sfx/sfx_prof_card_IBT");
    if (ButtonBack) AddSubscription(ButtonBack->OnClickAsObservable().Subscribe([this](engine::Unit) { OnClickButtonBack(); }));
    for (const auto& tab : ControlTradeShopTabList) {
        if (!tab) continue;
        tab->SetOnClickItem([this](ControlTradeShopTabBase& pressed) { OnClickTab(pressed); },
                            [this](ControlTradeShopTabSubItemBase& pressed) { OnClickTabSubItem(pressed); });
        tab->TabItemClose();
    }
    if (TradeShopProductGenerator) {
        TradeShopProductGenerator->InitGridLayoutList();
        TradeShopProductGenerator->actionPurchase = [this](ControlGridShardItem& cell) { PurchaseProduct(cell); };
    }
    ChangeSelectedTabFromTabShopSubItemType(tradeShopTabItemType);
}

void PopupTabShopBase::InitSelectedTabSubItem(TabShopSubItemType tradeShopTabItemType) {
    ChangeSelectedTabFromTabShopSubItemType(tradeShopTabItemType);
}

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
    if (currentSelectedTab && currentSelectedTab->tabShopType == tradeShopTab.tabShopType) return;
    SceneManager::PlaySfx("sfx/sfx_tab");
    SetSelectedTab(tradeShopTab);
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
    engine::Ref<PopupTabShopBase> self(*this);
    SceneManager::SetLoading(true, LoadingType::SIMPLE);
    if (TradeShopProductGenerator && currentSelectedTab) {
        auto load = TradeShopProductGenerator->SetItemsAsync(tradeShopTabSubItemType, currentSelectedTab->tabShopType);
        co_await load;
    }
    SceneManager::SetLoading(false, LoadingType::SIMPLE);
    if (!self || isInitialized) co_return;
    isInitialized = true;
    if (CtrPreventTouch) CtrPreventTouch->SetPreventTouch(true);
    auto opening = InitAsync();
    co_await opening;
    if (self && CtrPreventTouch) CtrPreventTouch->SetPreventTouch(false);
}

void PopupTabShopBase::PurchaseProduct(ControlGridShardItem& controlGridShardItem) {
    if (!controlGridShardItem.CurrentProduct()) return;
    const Models::Product& product = *controlGridShardItem.CurrentProduct();
    if (product.Category() == Models::ProductCategory::MUSIC_PACK || product.Category() == Models::ProductCategory::PACKAGE) return;
    if (product.IsPurchased()) return;
    StartTask(PurchaseProductAsync(&controlGridShardItem));
}

engine::Task<void> PopupTabShopBase::PurchaseProductAsync(engine::Ref<ControlGridShardItem> cell) {
    engine::Ref<PopupTabShopBase> self(*this);
    if (!cell || !cell->CurrentProduct()) co_return;
    const Models::Product product = *cell->CurrentProduct();
    const int32_t count = Helper::ProductHelper::GetUserProductPurchaseCount(product);
    const int32_t remaining = product.LimitCount() - count;
    const bool byAd = product.MoneyType() == Models::UserItem::ADVERTISMENT;
    const bool amountRoute = (product.State() == Models::ProductState::RELEASED_CONSUMABLE && IsCanProductBuyAmount) ||
                             (remaining >= 2 && !byAd);
    if (amountRoute) {
        const std::shared_ptr<User> user = Global::User();
        const int64_t balance = user ? user->GetItemAmount(product.MoneyType()) : 0;
        if (balance < product.GetFinalPrice()) {
            auto alert = PopupManager::ShowPopupAsync<PopupAlert>(PopupAlertArgs(L::Get("scene.dirodivo.less", PopupProductBuyAmount::MoneyName(product.MoneyType()))),
                                                                  true, IndicatorFlags::DO_NOT_OVERRIDE);
            co_await alert;
            co_return;
        }
        auto chooser = PopupManager::ShowPopupAsync<PopupProductBuyAmount>(PopupProductBuyAmountArgs(product), true,
                                                                          IndicatorFlags::DO_NOT_OVERRIDE);
        co_await chooser;
        const PopupProductBuyAmount* closed = chooser.Popup();
        if (closed && closed->Result && cell) {
            auto redraw = cell->RefreshUIAsync();
            co_await redraw;
        }
        if (self) RefreshPopup();
        co_return;
    }
    if (byAd) {
        auto ad = ProductPurchaseAdvertisment(cell);
        co_await ad;
        if (self) RefreshPopup();
        co_return;
    }
    auto bought = std::make_shared<bool>(false);
    auto purchase = Helper::ProductHelper::TryBuyProductAsync(product, 1, [bought](bool isPurchased) { *bought = isPurchased; });
    co_await purchase;
    if (*bought && cell) {
        auto redraw = cell->RefreshUIAsync();
        co_await redraw;
    }
    if (self) RefreshPopup();
}

engine::Task<void> PopupTabShopBase::ProductPurchaseAdvertisment(engine::Ref<ControlGridShardItem> cell) {
    if (!cell || !cell->CurrentProduct() || !AdManager::Instance) co_return;
    const Models::Product product = *cell->CurrentProduct();
    engine::Ref<PopupTabShopBase> self(*this);
    auto displayed = std::make_shared<bool>(false);
    const auto onDisplayed = [displayed](RewardedAdDisplayResultState state) {
        *displayed = true;
        if (state == RewardedAdDisplayResultState::AD_FAIL) AdPlayListHelper::ShowPopupAdFailed();
        if (state == RewardedAdDisplayResultState::AD_NOT_READY) AdPlayListHelper::ShowPopupAdNotReady();
    };
    // Each reward buys one unit, even after the popup has closed: the ad has been watched.
    const auto onRewarded = [self, cell] {
        if (self && cell) self->BuyProductAfterShowAdReward(*cell);
    };
    AdManager::Instance->ShowRewardAd(Helper::ProductHelper::GetRewardAdTypeFromProduct(product), onDisplayed, onRewarded);
    SceneManager::SetLoading(true, LoadingType::BASIC);
    const bool* shown = displayed.get();
    co_await engine::WaitUntil([shown] { return *shown; });
    SceneManager::SetLoading(false, LoadingType::BASIC);
}

void PopupTabShopBase::BuyProductAfterShowAdReward(ControlGridShardItem& controlGridShardItem) {
    if (!controlGridShardItem.CurrentProduct()) return;
    engine::Ref<PopupTabShopBase> self(*this);
    engine::Ref<ControlGridShardItem> cell(controlGridShardItem);
    VodiVoza::LoomTaskExtension::Run(Helper::ProductHelper::BuyProduct(*controlGridShardItem.CurrentProduct(), 1, [self, cell](bool purchased) {
        if (!purchased) return;
        if (cell) VodiVoza::LoomTaskExtension::Run(cell->RefreshUIAsync(), VodiVoza::LoomTaskLevel::LEVEL_0);
        if (self) self->RefreshPopup();
    }), VodiVoza::LoomTaskLevel::LEVEL_0);
}

}  // namespace Tonvale::UI
