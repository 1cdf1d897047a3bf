#pragma once

#include <cstdint>
#include <string>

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
    // Stand-in until the shop's not-enough flows land: the question "popup.notenoughmoney.{key}" for the
    // currency, which leads nowhere yet.
    static engine::Task<void> ShowPopupNotEnoughMoney(std::string itemKey);
};

}  // namespace Tonvale::Helper
