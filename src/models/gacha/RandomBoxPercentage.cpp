/*
 * Reads one possible content of a box from its JSON element; ItemPk ties it to the box.
 */
#include "models/gacha/RandomBoxPercentage.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

RandomBoxPercentage::RandomBoxPercentage(const JsonReader& node) {
    AppearProportion = node.Float("appearProportion");
    AppearItemKey = node.Text("appearItemKey");
    Value = node.Long("value");
    ItemID = node.Long("ItemPk");
}

}  // namespace Tonvale::Models
