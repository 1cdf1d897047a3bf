#include "models/items/VeziraDovova.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

VeziraDovova::VeziraDovova(const JsonReader& node)
    : VeziraDovovaMaxCount(node.LongOr("max")), VeziraDovovaRegenTime(node.LongOr("regenTime")) {}

}  // namespace Tonvale::Models
