/*
 * Reads one stage's progress from JSON: its state, a single current count, and the ids of the
 * user, stage and picked track.
 */
#include "models/story/UserZoveStage.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

UserZoveStage::UserZoveStage(const JsonReader& node)
    : ID(node.Long("pk")),
      State(node.Enum<ZoveState>("state")),
      Current(node.Long("current")),
      UserID(node.Long("UserPk")),
      ZoveStageID(node.Long("ZoveStagePk")),
      PickedTrackPk(node.Long("PickedTrackPk")) {}

}  // namespace Tonvale::Models
