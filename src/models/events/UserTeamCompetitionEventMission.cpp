#include "models/UserTeamCompetitionEventMission.h"

#include "models/JsonReader.h"

namespace Tonvale::Models {

UserTeamCompetitionEventMission::UserTeamCompetitionEventMission(const JsonReader& node)
    : TeamCompetitionEventMissionID(node.IntOr("TeamCompetitionEventMissionPk")),
      State(node.EnumOr<RewardState>("state")) {}

}  // namespace Tonvale::Models
