#include "models/PerformerLevel.h"

#include "models/JsonReader.h"

namespace Tonvale::Models {

PerformerLevel::PerformerLevel(const JsonReader&) {}

}  // namespace Tonvale::Models
