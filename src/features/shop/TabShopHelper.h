#pragma once

#include <cstdint>
#include <string>

#include "features/shop/TabShopSubItemType.h"
#include "features/shop/TabShopType.h"

namespace Tonvale::Models {
class Product;
}  // namespace Tonvale::Models

namespace Tonvale::Helper {

// The tab shops' rules that other screens use. Stand-in until the tab shops land: the purchase-limit
// text, the sub-tab that sells a product and the tab of a sub-tab; no product lists of a sub-tab yet.
class TabShopHelper {
public:
    // The purchase limit of the product's period filled with the remaining and the total count; empty
    // for a product without a daily, weekly, monthly or permanent limit.
    static std::string GetProductLimitPurchaseString(const Models::Product& product);
    // The sub-tab that sells the product, by its category and whether its group is time-limited;
    // PIECE_CHARACTERSKIN for a product not in the catalogue, and with an error line for a category
    // no sub-tab sells.
    static TabShopSubItemType GetSubitemTypeFromProductID(int64_t productID);
    // The main tab of a sub-tab; PIECE with an error line for a sub-tab without one.
    static TabShopType GetTabTypeFromTabSubItemType(TabShopSubItemType subType);
};

}  // namespace Tonvale::Helper
