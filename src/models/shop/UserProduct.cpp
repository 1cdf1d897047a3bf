/*
 * Reads one product's purchase counts, total and periodic, as 64-bit numbers from its JSON node.
 */
#include "models/shop/UserProduct.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

UserProduct::UserProduct(const JsonReader& node) {
    productID = node.Long("ProductPk");
    buyCount = node.Long("buyCount");
    periodicBuyCount = node.Long("periodicBuyCount");
}

}  // namespace Tonvale::Models
