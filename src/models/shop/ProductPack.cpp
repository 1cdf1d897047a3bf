#include "models/ProductPack.h"

#include "models/JsonReader.h"

namespace Tonvale::Models {

ProductPack::ProductPack(const JsonReader& node) {
    key = node.Text("packKey");
    value = node.Long("value");
}

}  // namespace Tonvale::Models
