#include "features/shop/ProductHelper.h"

#include "models/account/RecordQueries.h"

namespace Tonvale::Helper {

float ProductHelper::GetBeforeDiscountPrice(float finalPrice, int32_t ratio) {
    return finalPrice * 100.0f / static_cast<float>(100 - ratio);
}

bool ProductHelper::IsProductPurchased(const Models::Product& product) { return Models::RecordQueries::IsProductPurchased(product); }

}  // namespace Tonvale::Helper
