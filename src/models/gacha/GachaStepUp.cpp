#include "models/GachaStepUp.h"

#include "models/JsonReader.h"

namespace Tonvale::Models {

GachaStepUp::GachaStepUp(const JsonReader&) {}

}  // namespace Tonvale::Models
