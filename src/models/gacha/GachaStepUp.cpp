#include "models/gacha/GachaStepUp.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

GachaStepUp::GachaStepUp(const JsonReader&) {}

}  // namespace Tonvale::Models
