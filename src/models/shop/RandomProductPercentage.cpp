/*
 * Reads one draw entry from JSON, where the product's id is "ProductPk" and the amount is "value".
 */
#include "models/shop/RandomProductPercentage.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

RandomProductPercentage::RandomProductPercentage(const JsonReader& node) {
    ProductID = node.Long("ProductPk");
    AppearProportion = node.Int("appearProportion");
    Amount = node.Int("value");
}

}  // namespace Tonvale::Models
