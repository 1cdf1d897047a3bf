#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "features/shop/TabShopSubItemType.h"
#include "features/shop/TabShopType.h"
#include "models/shop/ProductCategory.h"
#include "models/shop/ProductGroupType.h"

namespace Tonvale::Models {
class Product;
}  // namespace Tonvale::Models

namespace Tonvale::Helper {

// The rules that tie the tab shops' tabs and sub-tabs to the catalogue: a sub-tab's tab, product group,
// category and ordered product list, the sub-tab that sells a product, the piece balances of character
// products and a product's purchase-limit text. It keeps nothing: each answer reads the current User.
class TabShopHelper {
public:
    // The group a sub-tab lists; the limited sub-tabs follow `tab` (IDOL2's group on the IDOL2 tab, else
    // IDOL1's). NONE with an error line for the piece sub-tabs and unknown values.
    static Models::ProductGroupType GetProductGroupFromTabSubItemType(TabShopSubItemType subType, TabShopType tab);
    // The category a sub-tab lists (ETC for ENERGY, which lists every category); ETC with an error line
    // for an unknown value.
    static Models::ProductCategory GetProductCategoryFromTradeShopTabSubItemType(TabShopSubItemType subType);
    // False only for ENERGY, whose list is not filtered by category.
    static bool IsCheckProductCategory(TabShopSubItemType subType);
    // The released products of the sub-tab's group (and category), not bought first, then by Order;
    // equal keys keep the catalogue's order.
    static std::vector<Models::Product> GetProductListFromTabSubItemType(TabShopSubItemType subType, TabShopType tab);
    // The player's pieces of the character ("characterpiece.zove" for "character.zove").
    static int64_t GetCharacterPieceCount(const std::string& characterKey);
    // The player's root pieces of the character ("rootcharacterpiece.zove").
    static int64_t GetRootCharacterPieceCount(const std::string& characterKey);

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
