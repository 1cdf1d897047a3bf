#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Task.h"

namespace Tonvale::Models {
class Product;
class Track;
}  // namespace Tonvale::Models

namespace Tonvale::Helper {

// The shop's product rules that the shared widgets use; the rest of the shop's rules join them here.
class ProductHelper {
public:
    // The undiscounted price of a price discounted by `ratio` percent: finalPrice * 100 / (100 - ratio).
    static float GetBeforeDiscountPrice(float finalPrice, int32_t ratio);
    // The purchase rule shared with the records (see RecordQueries::IsProductPurchased).
    static bool IsProductPurchased(const Models::Product& product);
    // The "not enough" message for the item with its way to the shop. For "veziradovova" a yes opens the
    // astral melody refill and waits until it closes; other items take the popup manager's message
    // until the shop's flow lands.
    static engine::Task<void> ShowPopupNotEnoughMoney(std::string itemKey);
    // Short of the final price times `amount` in the product's money: actionPurchased(false) and the
    // not-enough flow; otherwise the currency's yes/no question and, on yes, BuyProduct.
    static engine::Task<void> TryBuyProductAsync(Models::Product curProduct, int32_t amount,
                                                 std::function<void(bool)> actionPurchased);
    // Buys on the server under the loading overlay. On success: the purchase event, the user's products
    // re-read, the product's reward popup, actionPurchased(true); on failure the server's message and
    // actionPurchased(false).
    static engine::Task<void> BuyProduct(Models::Product product, int32_t amount, std::function<void(bool)> actionPurchased);
    // The obtain flow of what locks the track: its pack's item when the pack is not a single and not
    // unlocked, else the track's own item when the track is not unlocked; `endAction` ends the flow.
    static engine::Task<void> UnlockTrack(Models::Track track, std::function<void()> endAction);
    // Opens the shop for that product and ends when the shop closes. Stand-in until the shop's tabs
    // land: the trade tab, with the product as its target.
    static engine::Task<void> ShowPopupShopFromProduct(Models::Product product);
};

}  // namespace Tonvale::Helper
