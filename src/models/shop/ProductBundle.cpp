/*
 * Reads a bundle from JSON and answers price and purchase questions by looking up its product keys
 * through RecordQueries on each call. No result is kept, so an answer follows the user's purchases
 * at that moment. Both price methods leave purchased products out and sum in 128 bits, and
 * BundlePrice brings the sum back to 64. A key that finds no product keeps the bundle from being
 * purchased but adds nothing to a price.
 */
#include "models/shop/ProductBundle.h"

#include <cmath>
#include <limits>

#include "engine/base/Format.h"
#include "engine/base/MathUtil.h"
#include "models/account/RecordQueries.h"
#include "models/json/JsonReader.h"
#include "models/shop/Product.h"

namespace Tonvale::Models {

ProductBundle::ProductBundle(const JsonReader& node) {
    ProductBundleID = node.Int("pk");
    Key = node.Text("key");
    Order = node.Int("order");
    ProductKeys = node.TextList("productKeys");
    MoneyType = node.Text("moneyType");
    DiscountPercentage = node.Int("discountPercentage");
    // Keeps the factor 100 - DiscountPercentage in GetFinalPrice within 0 to 100, so a discount
    // can neither raise a price nor turn it negative.
    if (DiscountPercentage < 0 || DiscountPercentage > 100) JsonReader::Fail("discountPercentage", "is not within 0 to 100");
    State = node.Enum<ProductBundleState>("state");
    CashBundleStoreKeys = node.TextList("cashBundleStoreKeys");
}

std::string ProductBundle::ProductName() const { return RecordQueries::Localized(engine::Format("product.name.{0}", Key)); }

bool ProductBundle::IsPurchased() const {
    for (const std::string& key : ProductKeys) {
        const Product* product = RecordQueries::FindProduct(key);
        if (product == nullptr) return false;
        // A product without required items does not hold the bundle back, even when it is not
        // purchased itself.
        if (!product->RequiredItems().empty() && !product->IsPurchased()) return false;
    }
    return true;
}

namespace {
// Prices are summed wide, so that many large ones do not wrap; a sum past 64 bits gives the largest.
int64_t BundlePrice(__int128 sum) { return sum > std::numeric_limits<int64_t>::max() ? std::numeric_limits<int64_t>::max() : static_cast<int64_t>(sum); }
}  // namespace

int64_t ProductBundle::GetOriginalPrice() const {
    __int128 price = 0;
    for (const std::string& key : ProductKeys) {
        const Product* product = RecordQueries::FindProduct(key);
        if (product != nullptr && !product->IsPurchased()) price += product->OriginalPrice();
    }
    return BundlePrice(price);
}

int64_t ProductBundle::GetFinalPrice() const {
    __int128 all = 0;
    __int128 purchased = 0;
    for (const std::string& key : ProductKeys) {
        const Product* product = RecordQueries::FindProduct(key);
        if (product == nullptr) continue;
        all += product->OriginalPrice();
        if (product->IsPurchased()) purchased += product->OriginalPrice();
    }
    // With 15 percent off and 999 left to buy, 85 * 999 / 100 is 849.15, and the floor gives 849.
    const float price = static_cast<float>(100 - DiscountPercentage) * static_cast<float>(BundlePrice(all - purchased)) / 100.0f;
    return engine::MathUtil::TruncateToInt64(std::floor(price));
}

}  // namespace Tonvale::Models
