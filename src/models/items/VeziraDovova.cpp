/*
 * Reads the maximum count and the regeneration time, neither with a fallback.
 */
#include "models/items/VeziraDovova.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

VeziraDovova::VeziraDovova(const JsonReader& node)
    : VeziraDovovaMaxCount(node.Long("max")), VeziraDovovaRegenTime(node.Long("regenTime")) {}

}  // namespace Tonvale::Models
