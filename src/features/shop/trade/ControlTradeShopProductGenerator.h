#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "features/shop/TabShopSubItemType.h"
#include "features/shop/TabShopType.h"
#include "features/shop/trade/ControlGridShardItem.h"
#include "models/shop/Product.h"

namespace engine {
class GameObject;
}

namespace Tonvale::UI {

class ControlGridLayoutList;

// The product grid of a tab shop: fills its rows with one sub-tab's products from two pools of items
// (wide ones for the fragment and dark-matter sub-tabs) and runs the purchase of a pressed item: the
// amount chooser, a rewarded ad, or the question of the purchase.
class ControlTradeShopProductGenerator : public engine::Component {
public:
    using ItemAction = std::function<void(ControlGridShardItem&)>;

    // Measures the grid by the small item; once, from the host's own first set-up.
    void InitGridLayoutList();
    engine::Task<void> SetItemsAsync(TabShopSubItemType tradeShopTabItemType, TabShopType tabShopType);
    // SetItemsAsync under the loading overlay.
    engine::Task<void> RefreshProductAsync(TabShopSubItemType tradeShopTabSubItemType, TabShopType tabShopType);
    void SetOnClickAction(ItemAction action) { actionPurchase = std::move(action); }
    void RefreshUI();
    // The purchase of every item this grid made: ignored for packs, packages and bought products.
    void PurchaseProduct(ControlGridShardItem& item);
    engine::Task<void> PurchaseProductAsync(engine::Ref<ControlGridShardItem> item);
    engine::Task<void> ProductPurchaseAdvertisment(engine::Ref<ControlGridShardItem> item);
    // One unit bought for a watched ad; run on the frame runner, so it ends even after the grid is gone.
    void BuyProductAfterShowAdReward(ControlGridShardItem& item);

    // The items of the current fill, in order.
    std::vector<engine::Ref<ControlGridShardItem>> ShownItems() const;
    const std::vector<Models::Product>& ProductList() const { return productList; }
    bool IsInitialized() const { return isInitialized; }

    engine::Ref<UI::ControlGridLayoutList> ControlGridLayoutList;
    engine::Ref<ControlGridShardItem> ControlGridShardItemBig;
    engine::Ref<ControlGridShardItem> ControlGridShardItemSmall;
    std::vector<engine::Ref<ControlGridShardItem>> ControlGridShardItemBigList;
    std::vector<engine::Ref<ControlGridShardItem>> ControlGridShardItemSmallList;
    int32_t ShardItemBigIndex = 0;
    int32_t ShardItemSmallIndex = 0;
    // The note about periodic resets; may be absent.
    engine::Ref<engine::GameObject> RectResetDescription;
    // Consumable products go through the amount chooser.
    bool IsCanProductBuyAmount = false;
    ItemAction actionPurchase;
    std::function<void()> actionRefresh;
    // SetItemsAsync calls since the grid was made.
    int32_t LoadCount = 0;

private:
    ControlGridShardItem* TakeItem(TabShopSubItemType tradeShopTabItemType);

    bool isInitialized = false;
    std::vector<Models::Product> productList;
};

}  // namespace Tonvale::UI
