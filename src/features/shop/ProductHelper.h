#pragma once

#include <cstdint>

#include "engine/core/Task.h"

namespace Tonvale::Models {
class Product;
}

namespace Tonvale::Helper {

// The shop's product rules that the shared widgets use; the rest of the shop's rules join them here.
class ProductHelper {
public:
    // The undiscounted price of a price discounted by `ratio` percent: finalPrice * 100 / (100 - ratio).
    static float GetBeforeDiscountPrice(float finalPrice, int32_t ratio);
    // The purchase rule shared with the records (see RecordQueries::IsProductPurchased).
    static bool IsProductPurchased(const Models::Product& product);
    // Opens the shop for that product and ends when the shop closes. Stand-in until the shop's tabs
    // land: the trade tab, with the product as its target.
    static engine::Task<void> ShowPopupShopFromProduct(Models::Product product);
};

}  // namespace Tonvale::Helper
