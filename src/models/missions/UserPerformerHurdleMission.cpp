#include "models/missions/UserPerformerHurdleMission.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

UserPerformerHurdleMission::UserPerformerHurdleMission(const JsonReader& node)
    : ID(node.LongOr("pk")),
      State(node.EnumOr<PerformerHurdleMissionState>("state")) {}

}  // namespace Tonvale::Models
