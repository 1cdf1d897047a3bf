/*
 * Fills a pack from the JSON members "packKey" and "value".
 */
#include "models/shop/ProductPack.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

ProductPack::ProductPack(const JsonReader& node) {
    key = node.Text("packKey");
    value = node.Long("value");
}

}  // namespace Tonvale::Models
