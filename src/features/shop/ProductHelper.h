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
    // Stand-in until the shop's flow lands: the popup manager's "not enough" message for the item, with
    // its offer of the item's shop.
    static engine::Task<void> ShowPopupNotEnoughMoney(std::string itemKey);
    // The obtain flow of what locks the track: its pack's item when the pack is not a single and not
    // unlocked, else the track's own item when the track is not unlocked; `endAction` ends the flow.
    static engine::Task<void> UnlockTrack(Models::Track track, std::function<void()> endAction);
    // Opens the shop for that product and ends when the shop closes. Stand-in until the shop's tabs
    // land: the trade tab, with the product as its target.
    static engine::Task<void> ShowPopupShopFromProduct(Models::Product product);
};

}  // namespace Tonvale::Helper
