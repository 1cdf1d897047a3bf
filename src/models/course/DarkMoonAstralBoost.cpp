#include "models/course/DarkMoonAstralBoost.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

DarkMoonAstralBoost::DarkMoonAstralBoost(const JsonReader&) {}

}  // namespace Tonvale::Models
