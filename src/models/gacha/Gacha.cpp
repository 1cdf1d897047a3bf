#include "models/Gacha.h"

#include "models/JsonReader.h"

namespace Tonvale::Models {

Gacha::Gacha(const JsonReader&) {}

}  // namespace Tonvale::Models
