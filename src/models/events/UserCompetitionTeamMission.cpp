#include "models/UserCompetitionTeamMission.h"

#include "models/JsonReader.h"

namespace Tonvale::Models {

UserCompetitionTeamMission::UserCompetitionTeamMission(const JsonReader& node)
    : CompetitionTeamMissionID(node.IntOr("CompetitionTeamMissionPk")) {}

}  // namespace Tonvale::Models
