#include "models/TeamCompetitionEvent.h"

#include "models/JsonReader.h"

namespace Tonvale::Models {

TeamCompetitionEvent::TeamCompetitionEvent(const JsonReader& node) : CompetitionTeam1ID(node.IntOr("competitionTeam1Pk")) {}

}  // namespace Tonvale::Models
