#include "models/events/UserTeamCompetitionEventMission.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

UserTeamCompetitionEventMission::UserTeamCompetitionEventMission(const JsonReader& node)
    : TeamCompetitionEventMissionID(node.IntOr("TeamCompetitionEventMissionPk")),
      State(node.EnumOr<RewardState>("state")) {}

}  // namespace Tonvale::Models
