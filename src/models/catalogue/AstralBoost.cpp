#include "models/catalogue/AstralBoost.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

AstralBoost::AstralBoost(const JsonReader&) {}

}  // namespace Tonvale::Models
