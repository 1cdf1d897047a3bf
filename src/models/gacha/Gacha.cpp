#include "models/gacha/Gacha.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

Gacha::Gacha(const JsonReader&) {}

}  // namespace Tonvale::Models
