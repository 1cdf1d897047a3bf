#include "models/shop/ProductBundle.h"

#include <cmath>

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
    State = node.Enum<ProductBundleState>("state");
    CashBundleStoreKeys = node.TextList("cashBundleStoreKeys");
}

std::string ProductBundle::ProductName() const { return RecordQueries::Localized(engine::Format("product.name.{0}", Key)); }

bool ProductBundle::IsPurchased() const {
    for (const std::string& key : ProductKeys) {
        const Product* product = RecordQueries::FindProduct(key);
        if (product == nullptr) return false;
        if (!product->RequiredItems().empty() && !product->IsPurchased()) return false;
    }
    return true;
}

int64_t ProductBundle::GetOriginalPrice() const {
    int64_t price = 0;
    for (const std::string& key : ProductKeys) {
        const Product* product = RecordQueries::FindProduct(key);
        if (product != nullptr && !product->IsPurchased()) price += product->OriginalPrice();
    }
    return price;
}

int64_t ProductBundle::GetFinalPrice() const {
    int64_t all = 0;
    int64_t purchased = 0;
    for (const std::string& key : ProductKeys) {
        const Product* product = RecordQueries::FindProduct(key);
        if (product == nullptr) continue;
        all += product->OriginalPrice();
        if (product->IsPurchased()) purchased += product->OriginalPrice();
    }
    const float price = static_cast<float>(100 - DiscountPercentage) * static_cast<float>(all - purchased) / 100.0f;
    return engine::MathUtil::TruncateToInt64(std::floor(price));
}

}  // namespace Tonvale::Models
