#include "models/events/CompetitionTeam.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

CompetitionTeam::CompetitionTeam(const JsonReader&) {}

}  // namespace Tonvale::Models
