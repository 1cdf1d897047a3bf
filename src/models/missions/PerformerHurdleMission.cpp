#include "models/missions/PerformerHurdleMission.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

PerformerHurdleMission::PerformerHurdleMission(const JsonReader&) {}

}  // namespace Tonvale::Models
