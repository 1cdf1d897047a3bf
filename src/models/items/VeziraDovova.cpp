#include "models/VeziraDovova.h"

#include "models/JsonReader.h"

namespace Tonvale::Models {

VeziraDovova::VeziraDovova(const JsonReader& node)
    : VeziraDovovaMaxCount(node.LongOr("max")), VeziraDovovaRegenTime(node.LongOr("regenTime")) {}

}  // namespace Tonvale::Models
