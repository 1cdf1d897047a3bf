#include "models/CompetitionTeam.h"

#include "models/JsonReader.h"

namespace Tonvale::Models {

CompetitionTeam::CompetitionTeam(const JsonReader&) {}

}  // namespace Tonvale::Models
