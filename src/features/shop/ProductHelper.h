#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/core/Task.h"
#include "features/shop/TabShopSubItemType.h"
#include "frame/services/AdTypes.h"
#include "models/shop/ShopTabType.h"

namespace Tonvale::Models {
class Product;
class ProductBundle;
class RewardItem;
class Track;
}  // namespace Tonvale::Models

namespace Tonvale::Helper {

// The rules every screen that sells something shares: sale and purchase state, purchase counts, prices,
// the purchase with and without its question, the not-enough prompts of each currency, the way from a
// product to the shop tab that sells it, a locked track's unlock route, a bundle's contents and the
// closing of the gacha-limited trade tabs. It keeps nothing: each answer is read from the current User.
class ProductHelper {
public:
    // The undiscounted price of a price discounted by `ratio` percent: finalPrice * 100 / (100 - ratio).
    static float GetBeforeDiscountPrice(float finalPrice, int32_t ratio);

    // State 1, 2 or 3.
    static bool IsReleased(const Models::Product& product);
    // Every required item unlocked for the player; false without required items.
    static bool IsRequirdItemUnlock(const Models::Product& product);
    // Fragments and consumables never; a limited-time product once bought its limit; any other by its
    // required items.
    static bool IsProductPurchased(const Models::Product& product);
    // Purchases ever for a "permanent" product, in the current period for any other; 0 without a record.
    static int32_t GetUserProductPurchaseCount(const Models::Product& product);
    // What the player pays for one unit (Product::GetFinalPrice).
    static int64_t GetProductCommonPrice(const Models::Product& product);
    // A music pack or a single track: the products the membership sale mark is shown on.
    static bool IsVovireSaleProduct(const Models::Product& product);
    static bool IsMoneyTypeAdvertisment(const Models::Product& product);
    static RewardedAdType GetRewardAdTypeFromProduct(const Models::Product& product);
    // The smallest and largest amount a random product may give; both 0 without entries.
    static void ProductRandomMinMax(const Models::Product& product, int32_t& min, int32_t& max);

    // Short of the final price times `amount`: actionPurchased(false), then the currency's not-enough
    // prompt. Otherwise the currency's question and, on yes, BuyProduct, which reports the outcome.
    static engine::Task<void> TryBuyProductAsync(Models::Product curProduct, int32_t amount,
                                                 std::function<void(bool)> actionPurchased);
    // Buys on the server under the loading overlay. Success: the purchase event, the purchase counts
    // re-read, the product's reward popup, a random product's draw, actionPurchased(true). Failure: the
    // server's message and actionPurchased(false).
    static engine::Task<void> BuyProduct(Models::Product product, int32_t amount, std::function<void(bool)> actionPurchased);
    // One reward popup with the lines; ends when it closes.
    static engine::Task<void> ShowPopupRewardFromUpdatedItems(std::vector<Models::RewardItem> rewardItemList);

    // The not-enough prompt of the currency, ending when it and what it opened have closed.
    static engine::Task<void> ShowPopupNotEnoughMoney(std::string itemKey);
    static engine::Task<void> ShowPopupNotEnoughFragment();
    static engine::Task<void> ShowPopupNotEnoughFragmentHard();
    static engine::Task<void> ShowPopupNotEnoughDarkmatter();
    static engine::Task<void> ShowPopupNotEnoughVeziradovova();
    static engine::Task<void> ShowPopupNotEnoughETC(std::string itemName);

    // Opens the shop tab that sells the product and ends when the shop closes (at once when an open
    // shop is only switched to its currency tab).
    static engine::Task<void> ShowPopupShopFromProduct(Models::Product product);
    // Where the shop opens for a product sold in that sub-tab: the tab, the target action and the product.
    struct ShopRoute {
        ShopTabType Tab;
        std::string TargetAction;
        int64_t TargetProductID;
    };
    static ShopRoute GetShopRouteFromTabSubItemType(TabShopSubItemType subType, int64_t productID);
    // The obtain route of what locks the track: its pack's item when the pack is not a single and not
    // unlocked, else the track's own item when the track is locked; `actionRefresh` ends the route.
    static engine::Task<void> UnlockTrack(Models::Track track, std::function<void()> actionRefresh);

    // The released products a bundle names, in its order: the music packs, or everything else.
    static std::vector<Models::Product> GetPackProductListFromProductBundle(const Models::ProductBundle& productBundle);
    static std::vector<Models::Product> GetCurrencyProductListFromProductBundle(const Models::ProductBundle& productBundle);

    // The latest closing of the released limited-time gachas; DateTime::MinValue without one.
    static engine::DateTime GetGachaLimitCloseTime();
    // Seconds from now (UTC) to GetGachaLimitCloseTime().
    static double GetGachaLimitRemainTime();
};

}  // namespace Tonvale::Helper
