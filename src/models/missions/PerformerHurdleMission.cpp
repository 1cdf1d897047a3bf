#include "models/PerformerHurdleMission.h"

#include "models/JsonReader.h"

namespace Tonvale::Models {

PerformerHurdleMission::PerformerHurdleMission(const JsonReader&) {}

}  // namespace Tonvale::Models
