#include "models/DarkMoonAstralBoost.h"

#include "models/JsonReader.h"

namespace Tonvale::Models {

DarkMoonAstralBoost::DarkMoonAstralBoost(const JsonReader&) {}

}  // namespace Tonvale::Models
