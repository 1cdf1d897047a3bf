#include "models/events/UserCompetitionTeamMission.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

UserCompetitionTeamMission::UserCompetitionTeamMission(const JsonReader& node)
    : CompetitionTeamMissionID(node.IntOr("CompetitionTeamMissionPk")) {}

}  // namespace Tonvale::Models
