#include "models/CompetitionTeamMission.h"

#include "models/JsonReader.h"

namespace Tonvale::Models {

CompetitionTeamMission::CompetitionTeamMission(const JsonReader&) {}

}  // namespace Tonvale::Models
