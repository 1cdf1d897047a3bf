#include "features/shop/TabShopHelper.h"

#include <algorithm>
#include <cstdint>

#include "frame/localisation/L.h"
#include "models/account/RecordQueries.h"
#include "models/shop/Product.h"

namespace Tonvale::Helper {

std::string TabShopHelper::GetProductLimitPurchaseString(const Models::Product& product) {
    const std::string& period = product.RefreshPeriod();
    const char* key = period == "daily"     ? "popup.tradeshop.limit_daily"
                      : period == "weekly"  ? "popup.tradeshop.limit_weekly"
                      : period == "monthly" ? "popup.tradeshop.limit_month"
                      : period == "permanent" ? "popup.tradeshop.limit_permanent"
                                              : nullptr;
    if (!key) return {};
    const int64_t total = product.LimitCount();
    const int64_t remaining = std::max<int64_t>(0, total - Models::RecordQueries::GetUserProductPurchaseCount(product));
    return L::Get(key, remaining, total);
}

}  // namespace Tonvale::Helper
