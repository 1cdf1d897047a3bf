#pragma once

#include <string>

namespace Tonvale::Models {
class Product;
}  // namespace Tonvale::Models

namespace Tonvale::Helper {

// The shop tabs' texts that other screens show too.
class TabShopHelper {
public:
    // The purchase limit of the product's period filled with the remaining and the total count; empty
    // for a product without a daily, weekly, monthly or permanent limit.
    static std::string GetProductLimitPurchaseString(const Models::Product& product);
};

}  // namespace Tonvale::Helper
