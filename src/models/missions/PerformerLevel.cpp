#include "models/missions/PerformerLevel.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

PerformerLevel::PerformerLevel(const JsonReader&) {}

}  // namespace Tonvale::Models
