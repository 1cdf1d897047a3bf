#include "models/ProductBundle.h"

#include <cmath>

#include "engine/Format.h"
#include "engine/MathUtil.h"
#include "models/JsonReader.h"
#include "models/Product.h"
#include "models/UserQueries.h"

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

std::string ProductBundle::ProductName() const { return UserQueries::Localized(engine::Format("product.name.{0}", Key)); }

bool ProductBundle::IsPurchased() const {
    for (const std::string& key : ProductKeys) {
        const Product* product = UserQueries::FindProduct(key);
        if (product == nullptr) return false;
        if (!product->RequiredItems().empty() && !product->IsPurchased()) return false;
    }
    return true;
}

int64_t ProductBundle::GetOriginalPrice() const {
    int64_t price = 0;
    for (const std::string& key : ProductKeys) {
        const Product* product = UserQueries::FindProduct(key);
        if (product != nullptr && !product->IsPurchased()) price += product->OriginalPrice();
    }
    return price;
}

int64_t ProductBundle::GetFinalPrice() const {
    int64_t all = 0;
    int64_t purchased = 0;
    for (const std::string& key : ProductKeys) {
        const Product* product = UserQueries::FindProduct(key);
        if (product == nullptr) continue;
        all += product->OriginalPrice();
        if (product->IsPurchased()) purchased += product->OriginalPrice();
    }
    const float price = static_cast<float>(100 - DiscountPercentage) * static_cast<float>(all - purchased) / 100.0f;
    return engine::MathUtil::TruncateToInt64(std::floor(price));
}

}  // namespace Tonvale::Models
