/*
 * Reads a mail's pack, taking the key from "title" and the amount from "value".
 */
#include "models/items/RewardPack.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

RewardPack::RewardPack(const JsonReader& node) {
    key = node.Text("title");
    Value = node.Amount("value");
}

}  // namespace Tonvale::Models
