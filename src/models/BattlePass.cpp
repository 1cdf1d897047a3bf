#include "models/BattlePass.h"

#include "models/JsonReader.h"

namespace Tonvale::Models {

BattlePass::BattlePass(const JsonReader& node)
    : ID(node.IntOr("pk")) {}

}  // namespace Tonvale::Models
