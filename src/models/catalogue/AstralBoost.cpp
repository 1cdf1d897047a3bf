#include "models/AstralBoost.h"

#include "models/JsonReader.h"

namespace Tonvale::Models {

AstralBoost::AstralBoost(const JsonReader&) {}

}  // namespace Tonvale::Models
