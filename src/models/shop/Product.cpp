/*
 * Reads a shop product from JSON and answers what the shop asks of it: texts, release state, price
 * and whether it is bought. The constructor reads the raw fields and then works out the amount,
 * bonus and pack key from the product's contents. The prices follow from the stored fields and the
 * membership benefit, while the random and purchase checks consult the current user's records at
 * each call, so their answers can change during the product's life.
 */
#include "models/shop/Product.h"

#include <algorithm>

#include "engine/base/Format.h"
#include "engine/base/MathUtil.h"
#include "frame/routes/Routes.h"
#include "models/account/RecordQueries.h"
#include "models/json/JsonReader.h"
#include "models/shop/MembershipType.h"
#include "models/shop/RandomProductPercentage.h"
#include "net/User.h"

namespace Tonvale::Models {

Product::Product(const JsonReader& node) {
    productID = node.Id("pk");
    productKey = node.Text("key");
    originalPrice = node.Price("price");
    discountedPrice = node.Price("discountedPrice");
    category = node.Enum<ProductCategory>("category");
    state = node.Enum<ProductState>("state");
    moneyType = node.Text("moneyType");
    ProductGroupID = node.Int("ProductGroupPk");
    requiredItems = node.OptionalRecords<RewardItem>("requiredItems");
    refreshPeriod = node.TextOrEmpty("refreshPeriod");
    limitCount = node.Count<int32_t>("limitCount", 0);
    order = node.Int("order");
    eventBannerPkOrZero = node.Int("EventBannerPkOrZero", 0);
    productItems = node.PresentRecords<RewardItem>("items");
    bonuses = node.PresentRecords<RewardItem>("bonus");
    // Must stay last: it reads `category`, `productItems` and `bonuses`, which would still be
    // unset or empty any earlier.
    DeriveFromContents();
}

void Product::DeriveFromContents() {
    // Generic over the iterator type, so the same search runs forwards or backwards. Without a
    // PACK item, `amount` and `packItemKey` keep their values.
    const auto takePack = [this](auto first, auto last) {
        const auto pack = std::find_if(first, last, [](const RewardItem& item) { return item.Category == RewardCategory::PACK; });
        if (pack == last) return;
        amount = pack->Value;
        packItemKey = pack->Key();
    };
    switch (category) {
        case ProductCategory::STAR_FRAGMENT:
        case ProductCategory::DARKMATTER_PACKAGE:
            amount = productItems.empty() ? 0 : productItems.front().Value;
            bonus = bonuses.empty() ? 0 : bonuses.front().Value;
            break;
        case ProductCategory::MUSIC_PACK:
            // Searches from the end: of two packs in the list, a music pack takes the last, while
            // the package categories below take the first.
            takePack(productItems.rbegin(), productItems.rend());
            break;
        case ProductCategory::PACKAGE:
        case ProductCategory::DARK_PACKAGE:
            takePack(productItems.begin(), productItems.end());
            break;
        case ProductCategory::NOTE_SKIN:
        case ProductCategory::WINTER_DECO:
        case ProductCategory::WINTER_CURRENCY:
        case ProductCategory::HALLOWEEN_CURRENCY:
        case ProductCategory::HALLOWEEN_ICON:
        case ProductCategory::HALLOWEEN_CHARACTER:
        case ProductCategory::HALLOWEEN_BACKGROUND:
            // `front()` on an empty list is undefined, so these categories reject the record,
            // whereas the currency categories above settle for 0.
            if (productItems.empty()) JsonReader::Fail("items", "holds no item, which this product category needs");
            amount = productItems.front().Value;
            break;
        default:
            break;
    }
}

std::string Product::ProductName() const { return RecordQueries::Localized(engine::Format("product.name.{0}", productKey)); }

std::string Product::ProductDescription() const {
    return RecordQueries::Localized(engine::Format("product.description.{0}", productKey));
}

bool Product::IsReleased() const {
    return state == ProductState::RELEASED_NON_CONSUMABLE || state == ProductState::RELEASED_CONSUMABLE ||
           state == ProductState::RELEASED_LIMITED_TIME;
}

int32_t Product::DiscountRatio() const {
    // Guards the division below; a product with no original price shows no discount.
    if (originalPrice == 0) return 0;
    // Prices of 1000 and 750 give (1 - 0.75) × 100 = 25. A discounted price above the original
    // gives a negative ratio.
    const float ratio = (1.0f - static_cast<float>(discountedPrice) / static_cast<float>(originalPrice)) * 100.0f;
    return engine::MathUtil::TruncateToInt32(engine::MathUtil::Round(ratio));
}

int64_t Product::GetFinalPrice() const {
    const bool membershipSale = category == ProductCategory::MUSIC_PACK || category == ProductCategory::SINGLE_TRACK;
    // The membership is looked up only for the two music categories; other products keep their
    // discounted price.
    if (!membershipSale || !Routes::IsMembershipBenefit(MembershipType::VOVIRE)) return discountedPrice;
    return VovirePrice(originalPrice, discountedPrice);
}

int64_t Product::VovirePrice(int64_t originalPrice, int64_t discountedPrice) {
    // The sale is a share of the original price but comes off the discounted one, so both
    // reductions add up. Its fraction is dropped: a sale of 149.7 takes off 149.
    const float sale = VovireSale * static_cast<float>(originalPrice);
    // Both prices are 0 or more, so the difference stays within 64 bits; a sale past the price makes it free.
    return std::max<int64_t>(discountedPrice - engine::MathUtil::TruncateToInt64(sale), 0);
}

bool Product::IsRandomProduct() const {
    const std::shared_ptr<User> user = RecordQueries::CurrentUser();
    if (!user || !user->RandomProductPercentages) return false;
    const auto& entries = *user->RandomProductPercentages;
    // One entry with this product's id is enough; the percentage itself plays no part.
    return std::any_of(entries.begin(), entries.end(),
                       [this](const RandomProductPercentage& entry) { return entry.ProductID == productID; });
}

bool Product::IsPurchased() const {
    // Without a refresh period a purchase record settles it. With one, owning the required item
    // comes first, then the count: at a limit of 3, two purchases leave the product open and the
    // third closes it.
    if (refreshPeriod.empty()) return RecordQueries::IsProductPurchased(*this);
    if (RecordQueries::IsRequirdItemUnlock(*this)) return true;
    return RecordQueries::GetUserProductPurchaseCount(*this) >= limitCount;
}

}  // namespace Tonvale::Models
