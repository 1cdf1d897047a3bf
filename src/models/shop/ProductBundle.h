#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "models/shop/ProductBundleState.h"

namespace Tonvale::Models {

class JsonReader;

// Products sold together at a discount, named by their product keys. Prices and the purchased state
// are worked out from the current user's products on every question.
class ProductBundle {
public:
    // A discount percentage outside 0 to 100 fails.
    explicit ProductBundle(const JsonReader& node);

    // The localised name of the key.
    std::string ProductName() const;
    bool IsReleased() const { return State == ProductBundleState::RELEASED; }
    // Every key names a product, and each named product with required items is purchased.
    bool IsPurchased() const;
    // The sum of the prices of the named products not yet purchased; past 64 bits, the largest 64-bit value.
    int64_t GetOriginalPrice() const;
    // The discounted price of what is left to buy, in single precision and rounded down.
    int64_t GetFinalPrice() const;

    int32_t ProductBundleID = 0;
    std::string Key;
    int32_t Order = 0;
    std::vector<std::string> ProductKeys;
    std::string MoneyType;
    // 0 to 100.
    int32_t DiscountPercentage = 0;
    ProductBundleState State = ProductBundleState::UNRELEASED;
    // The platform store's keys of a bundle sold for real money.
    std::vector<std::string> CashBundleStoreKeys;
};

}  // namespace Tonvale::Models
