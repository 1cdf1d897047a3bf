/*
 * Fills a grid with the products of one sub-tab and carries a pressed item through its purchase. A
 * fill hides the pooled items, rewinds the two pool counters, takes an item per product and waits
 * for the set-ups before it reveals the slots. Items made here report presses to PurchaseProduct,
 * which starts PurchaseProductAsync; that picks the amount chooser, a rewarded ad or a direct
 * purchase. Refs are tested after a wait, because the grid or the item may be gone by then.
 */
#include "features/shop/trade/ControlTradeShopProductGenerator.h"

#include <memory>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "features/shop/ProductHelper.h"
#include "features/shop/TabShopHelper.h"
#include "features/shop/tabshop/PopupProductBuyAmount.h"
#include "features/songs/AdPlayListHelper.h"
#include "frame/localisation/L.h"
#include "frame/popups/IndicatorFlags.h"
#include "frame/popups/PopupAlert.h"
#include "frame/popups/PopupAsyncOperation.h"
#include "frame/popups/PopupManager.h"
#include "frame/scenes/SceneManager.h"
#include "frame/services/AdManager.h"
#include "frame/tasks/LoomTask.h"
#include "frame/tasks/MultiTask.h"
#include "frame/util/Global.h"
#include "frame/util/Log.h"
#include "models/items/UserItem.h"
#include "models/shop/ProductCategory.h"
#include "models/shop/ProductState.h"
#include "net/User.h"
#include "ui/kit/lists/ControlGridLayoutList.h"
#include "ui/kit/widgets/LoadingType.h"

namespace Tonvale::UI {

using VodiVoza::UI::IndicatorFlags;
using VodiVoza::UI::SceneManager;

namespace {

// Highest sub-tab value that TakeItem accepts silently; 39 or a negative value is logged, yet an
// item is still taken.
constexpr int32_t kLastSubItemType = 38;

bool IsBigSubItem(TabShopSubItemType type) { return type == TabShopSubItemType::FRAGMENT || type == TabShopSubItemType::DARKMATTER; }

// One product with a daily, weekly or monthly period is enough, even among others without one; an
// empty list gives false, which hides the reset note.
bool HasPeriodicReset(const std::vector<Models::Product>& products) {
    for (const Models::Product& product : products)
        if (product.RefreshPeriod() == "daily" || product.RefreshPeriod() == "weekly" || product.RefreshPeriod() == "monthly") return true;
    return false;
}

}  // namespace

void ControlTradeShopProductGenerator::InitGridLayoutList() {
    if (ControlGridLayoutList && ControlGridShardItemSmall) ControlGridLayoutList->SetUp(*ControlGridShardItemSmall);
}

// Hands out the next item of the pool that suits the sub-tab, making one when the pool is used up.
// Items are kept between fills: after a fill of 5, a fill of 3 reuses entries 0 to 2 and leaves 3
// and 4 inactive, while a fill of 7 makes two more. The result can be null, for instance when the
// sample is absent, so the caller has to test it.
ControlGridShardItem* ControlTradeShopProductGenerator::TakeItem(TabShopSubItemType type) {
    const auto value = static_cast<int32_t>(type);
    if (value < 0 || value > kLastSubItemType) Log::Error("타입 설정을 하지 않았습니다 {0}", value);
    const bool big = IsBigSubItem(type);
    std::vector<engine::Ref<ControlGridShardItem>>& pool = big ? ControlGridShardItemBigList : ControlGridShardItemSmallList;
    int32_t& index = big ? ShardItemBigIndex : ShardItemSmallIndex;
    const engine::Ref<ControlGridShardItem>& sample = big ? ControlGridShardItemBig : ControlGridShardItemSmall;
    ControlGridShardItem* item = nullptr;
    if (index < static_cast<int32_t>(pool.size())) {
        item = pool[static_cast<size_t>(index)].Get();
    } else if (sample) {
        engine::GameObject* parent = ControlGridLayoutList ? &ControlGridLayoutList->GetGameObject() : &GetGameObject();
        engine::Ref<engine::GameObject> made = engine::Instantiate(sample->GetGameObject(), parent);
        item = made ? made->GetComponent<ControlGridShardItem>() : nullptr;
        // Set at creation, so an item reused by a later fill needs no new callback.
        if (item) item->SetOnClickAction([this](ControlGridShardItem& pressed) { PurchaseProduct(pressed); });
        // Added even when null, so the pool grows in step with the index; otherwise later items
        // would sit at lower positions than the index counts.
        pool.emplace_back(item);
    }
    ++index;
    if (item) item->GetGameObject().SetActive(true);
    return item;
}

// The order of steps matters: old items are hidden and the counters go back to 0 before TakeItem
// hands out entries from the start and reactivates them. Items that the new fill does not need
// thus stay hidden.
engine::Task<void> ControlTradeShopProductGenerator::SetItemsAsync(TabShopSubItemType sub, TabShopType tab) {
    engine::Ref<ControlTradeShopProductGenerator> self(*this);
    ++LoadCount;
    if (ControlGridLayoutList) ControlGridLayoutList->ResetGridLayout();
    for (auto* pool : {&ControlGridShardItemBigList, &ControlGridShardItemSmallList})
        for (const auto& item : *pool)
            if (item) item->GetGameObject().SetActive(false);
    ShardItemBigIndex = ShardItemSmallIndex = 0;
    productList = Helper::TabShopHelper::GetProductListFromTabSubItemType(sub, tab);
    std::vector<engine::Task<void>> setups;
    for (const Models::Product& product : productList) {
        ControlGridShardItem* item = TakeItem(sub);
        if (!item) continue;
        // Until a first fill has completed, slots are hidden while their items load; later fills
        // skip this.
        if (!isInitialized) item->HideSlot();
        if (ControlGridLayoutList) ControlGridLayoutList->AddItem(*item);
        setups.push_back(item->SetupAsync(product, sub));
    }
    // The cells load together; a fill waits for all of them.
    engine::WhenAll all(std::move(setups));
    co_await all;
    // The grid may have been destroyed during the wait, so no member is touched before this test.
    if (!self) co_return;
    if (ControlGridLayoutList) ControlGridLayoutList->ResetScrollPostion();
    for (auto* pool : {&ControlGridShardItemBigList, &ControlGridShardItemSmallList})
        for (const auto& item : *pool)
            if (item) item->ShowSlot();
    if (RectResetDescription) RectResetDescription->SetActive(HasPeriodicReset(productList));
    isInitialized = true;
}

// No member is used after the wait, only the static overlay call, so this needs no test of its own
// for a destroyed grid.
engine::Task<void> ControlTradeShopProductGenerator::RefreshProductAsync(TabShopSubItemType sub, TabShopType tab) {
    SceneManager::SetLoading(true, LoadingType::SIMPLE);
    auto fill = SetItemsAsync(sub, tab);
    co_await fill;
    SceneManager::SetLoading(false, LoadingType::BASIC);
}

void ControlTradeShopProductGenerator::RefreshUI() {
    if (actionRefresh) actionRefresh();
}

void ControlTradeShopProductGenerator::PurchaseProduct(ControlGridShardItem& item) {
    if (!item.CurrentProduct()) return;
    const Models::Product& product = *item.CurrentProduct();
    if (product.Category() == Models::ProductCategory::MUSIC_PACK || product.Category() == Models::ProductCategory::PACKAGE) return;
    if (product.IsPurchased()) return;
    StartTask(PurchaseProductAsync(&item));
}

engine::Task<void> ControlTradeShopProductGenerator::PurchaseProductAsync(engine::Ref<ControlGridShardItem> item) {
    engine::Ref<ControlTradeShopProductGenerator> self(*this);
    if (!item || !item->CurrentProduct()) co_return;
    // A copy, since the item may be given another product or be destroyed while a popup is open.
    const Models::Product product = *item->CurrentProduct();
    const int32_t count = Helper::ProductHelper::GetUserProductPurchaseCount(product);
    // With a limit of 5 and 3 bought, 2 are left and the chooser opens; with 4 bought, 1 is left
    // and the purchase is direct, unless the consumable rule applies or the product is paid for by
    // an ad.
    const int32_t left = product.LimitCount() - count;
    const bool byAd = product.MoneyType() == Models::UserItem::ADVERTISMENT;
    const bool byAmount = (product.State() == Models::ProductState::RELEASED_CONSUMABLE && IsCanProductBuyAmount) || (left >= 2 && !byAd);
    if (byAmount) {
        const std::shared_ptr<User> user = Global::User();
        const int64_t balance = user ? user->GetItemAmount(product.MoneyType()) : 0;
        // The balance is held against the final price of the product, and counts as 0 without a
        // user. Falling short ends the flow after the alert, with no refresh.
        if (balance < product.GetFinalPrice()) {
            auto alert = PopupManager::ShowPopupAsync<PopupAlert>(
                PopupAlertArgs(L::Get("scene.dirodivo.less", PopupProductBuyAmount::MoneyName(product.MoneyType()))), true,
                IndicatorFlags::DO_NOT_OVERRIDE);
            co_await alert;
            co_return;
        }
        auto chooser = PopupManager::ShowPopupAsync<PopupProductBuyAmount>(PopupProductBuyAmountArgs(product), true, IndicatorFlags::DO_NOT_OVERRIDE);
        co_await chooser;
        // The popup is read once the wait is over and may be null; the item is redrawn only if
        // Result is set.
        const PopupProductBuyAmount* closed = chooser.Popup();
        if (closed && closed->Result && item) {
            auto redraw = item->RefreshUIAsync();
            co_await redraw;
        }
    } else if (byAd) {
        auto ad = ProductPurchaseAdvertisment(item);
        co_await ad;
    } else {
        // Shared by the callback and this coroutine, so the flag stays valid whichever of them
        // lets go first.
        auto bought = std::make_shared<bool>(false);
        auto purchase = Helper::ProductHelper::TryBuyProductAsync(product, 1, [bought](bool isPurchased) { *bought = isPurchased; });
        co_await purchase;
        if (*bought && item) {
            auto redraw = item->RefreshUIAsync();
            co_await redraw;
        }
    }
    // Reached after a declined purchase as well. In the ad case it may run before the reward
    // arrives, and the reward's own path refreshes again.
    if (self) self->RefreshUI();
}

// Shows the ad and keeps the loading overlay up until the display callback reports. It does not
// wait for the reward: onRewarded starts the purchase independently of this coroutine.
engine::Task<void> ControlTradeShopProductGenerator::ProductPurchaseAdvertisment(engine::Ref<ControlGridShardItem> item) {
    if (!item || !item->CurrentProduct() || !AdManager::Instance) co_return;
    const Models::Product product = *item->CurrentProduct();
    engine::Ref<ControlTradeShopProductGenerator> self(*this);
    auto displayed = std::make_shared<bool>(false);
    // The flag is set before the state is looked at, so a failed or unready ad also ends the wait;
    // otherwise the overlay would stay up.
    const auto onDisplayed = [displayed](RewardedAdDisplayResultState state) {
        *displayed = true;
        if (state == RewardedAdDisplayResultState::AD_FAIL) AdPlayListHelper::ShowPopupAdFailed();
        if (state == RewardedAdDisplayResultState::AD_NOT_READY) AdPlayListHelper::ShowPopupAdNotReady();
    };
    // Each reward buys one unit, even after the shop has closed: the ad has been watched.
    const auto onRewarded = [self, item] {
        if (self && item) self->BuyProductAfterShowAdReward(*item);
    };
    AdManager::Instance->ShowRewardAd(Helper::ProductHelper::GetRewardAdTypeFromProduct(product), onDisplayed, onRewarded);
    SceneManager::SetLoading(true, LoadingType::BASIC);
    // A raw pointer is enough for the predicate, as displayed lives in this coroutine until the
    // wait ends. If the callback has already run inside ShowRewardAd, the condition holds at the
    // first test.
    const bool* shown = displayed.get();
    co_await engine::WaitUntil([shown] { return *shown; });
    SceneManager::SetLoading(false, LoadingType::BASIC);
}

// Item and grid are tested separately when the purchase returns, so a grid that outlives the item
// is still refreshed; a failed purchase refreshes neither.
void ControlTradeShopProductGenerator::BuyProductAfterShowAdReward(ControlGridShardItem& item) {
    if (!item.CurrentProduct()) return;
    engine::Ref<ControlTradeShopProductGenerator> self(*this);
    engine::Ref<ControlGridShardItem> cell(item);
    VodiVoza::LoomTaskExtension::Run(Helper::ProductHelper::BuyProduct(*item.CurrentProduct(), 1, [self, cell](bool purchased) {
        if (!purchased) return;
        if (cell) VodiVoza::LoomTaskExtension::Run(cell->RefreshUIAsync(), VodiVoza::LoomTaskLevel::LEVEL_0);
        if (self) self->RefreshUI();
    }), VodiVoza::LoomTaskLevel::LEVEL_0);
}

// Wide items come first, but one fill draws on a single pool, as its products share a sub-tab, so
// the other count is 0. A count can exceed its pool's size, since TakeItem advances the index even
// without a sample; hence the second bound. Empty entries are left out.
std::vector<engine::Ref<ControlGridShardItem>> ControlTradeShopProductGenerator::ShownItems() const {
    std::vector<engine::Ref<ControlGridShardItem>> shown;
    const int32_t big = ShardItemBigIndex;
    const int32_t small = ShardItemSmallIndex;
    for (int32_t i = 0; i < big && i < static_cast<int32_t>(ControlGridShardItemBigList.size()); ++i)
        if (const auto& item = ControlGridShardItemBigList[static_cast<size_t>(i)]) shown.push_back(item);
    for (int32_t i = 0; i < small && i < static_cast<int32_t>(ControlGridShardItemSmallList.size()); ++i)
        if (const auto& item = ControlGridShardItemSmallList[static_cast<size_t>(i)]) shown.push_back(item);
    return shown;
}

}  // namespace Tonvale::UI
