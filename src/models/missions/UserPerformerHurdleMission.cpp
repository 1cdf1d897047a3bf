#include "models/UserPerformerHurdleMission.h"

#include "models/JsonReader.h"

namespace Tonvale::Models {

UserPerformerHurdleMission::UserPerformerHurdleMission(const JsonReader& node)
    : ID(node.LongOr("pk")),
      State(node.EnumOr<PerformerHurdleMissionState>("state")) {}

}  // namespace Tonvale::Models
