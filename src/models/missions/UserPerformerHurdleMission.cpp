/*
 * Reads the player's progress on a hurdle mission from JSON, with the hurdle mission itself held
 * only as an id.
 */
#include "models/missions/UserPerformerHurdleMission.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

UserPerformerHurdleMission::UserPerformerHurdleMission(const JsonReader& node)
    : ID(node.Int("pk")),
      State(node.Enum<PerformerHurdleMissionState>("state")),
      Current(node.Int("current")),
      PerformerHurdleMissionID(node.Int("PerformerHurdleMissionPk")) {}

}  // namespace Tonvale::Models
