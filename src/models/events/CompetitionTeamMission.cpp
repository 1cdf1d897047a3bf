#include "models/events/CompetitionTeamMission.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

CompetitionTeamMission::CompetitionTeamMission(const JsonReader&) {}

}  // namespace Tonvale::Models
