#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "models/items/RewardItem.h"
#include "models/shop/ProductCategory.h"
#include "models/shop/ProductState.h"

namespace Tonvale::Models {

class JsonReader;

// A shop product: its price, what it holds and gives as a bonus, and what the buyer must hold first.
// Amount, Bonus and PackItemKey are derived from the contents by category. Only ProductGroupID may change
// after construction.
class Product {
public:
    // A product of a category that takes its first item's value fails without any item, and a product
    // whose price or discounted price is below 0 fails.
    explicit Product(const JsonReader& node);

    // The localised name and description of the key.
    std::string ProductName() const;
    std::string ProductDescription() const;
    bool IsReleased() const;
    bool IsDiscount() const { return discountedPrice < originalPrice; }
    // The discount in whole percent, rounded half to even in single precision; 0 for a price of 0.
    int32_t DiscountRatio() const;
    // The price the user pays: a music pack or a single track costs a share of its price less while the
    // user has the benefit of the cosmic membership, and nothing when that share is more than its price.
    int64_t GetFinalPrice() const;
    // The share of the price that the cosmic membership takes off a music pack or a single track.
    static constexpr float VovireSale = 0.1f;
    // The membership price: the discounted price less a share (VovireSale) of the price, that
    // share worked out in single precision and cut toward zero; never below 0. The one rule of it.
    static int64_t VovirePrice(int64_t originalPrice, int64_t discountedPrice);
    bool IsRandomProduct() const;
    bool IsPurchased() const;

    int64_t ProductID() const { return productID; }
    const std::string& ProductKey() const { return productKey; }
    int64_t OriginalPrice() const { return originalPrice; }
    int64_t DiscountedPrice() const { return discountedPrice; }
    // "daily", "weekly", "monthly", "permanent" or empty.
    const std::string& RefreshPeriod() const { return refreshPeriod; }
    int32_t LimitCount() const { return limitCount; }
    ProductState State() const { return state; }
    const std::optional<std::string>& PackItemKey() const { return packItemKey; }
    ProductCategory Category() const { return category; }
    int64_t Amount() const { return amount; }
    int64_t Bonus() const { return bonus; }
    const std::vector<RewardItem>& ProductItems() const { return productItems; }
    const std::vector<RewardItem>& Bonuses() const { return bonuses; }
    // Items the user must hold first.
    const std::vector<RewardItem>& RequiredItems() const { return requiredItems; }
    // The item key paid with, or "advertisement".
    const std::string& MoneyType() const { return moneyType; }
    int32_t Order() const { return order; }
    // 0 for no banner.
    int32_t EventBannerPkOrZero() const { return eventBannerPkOrZero; }

    int32_t ProductGroupID = 0;

private:
    void DeriveFromContents();

    int64_t productID = 0;
    std::string productKey;
    int64_t originalPrice = 0;
    int64_t discountedPrice = 0;
    std::string refreshPeriod;
    int32_t limitCount = 0;
    ProductState state = ProductState::UNRELEASED;
    std::optional<std::string> packItemKey;
    ProductCategory category = ProductCategory::STAR_FRAGMENT;
    int64_t amount = 0;
    int64_t bonus = 0;
    std::vector<RewardItem> productItems;
    std::vector<RewardItem> bonuses;
    std::vector<RewardItem> requiredItems;
    std::string moneyType;
    int32_t order = 0;
    int32_t eventBannerPkOrZero = 0;
};

}  // namespace Tonvale::Models
