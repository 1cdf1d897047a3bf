#include "models/events/UserTeamCompetitionEvent.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

UserTeamCompetitionEvent::UserTeamCompetitionEvent(const JsonReader& node)
    : SelectedTeamID(node.IntOr("selectedTeam")),
      Point(node.LongOr("point")) {}

}  // namespace Tonvale::Models
