#include "models/events/TeamCompetitionEvent.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

TeamCompetitionEvent::TeamCompetitionEvent(const JsonReader& node) : CompetitionTeam1ID(node.IntOr("competitionTeam1Pk")) {}

}  // namespace Tonvale::Models
