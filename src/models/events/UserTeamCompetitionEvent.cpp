#include "models/UserTeamCompetitionEvent.h"

#include "models/JsonReader.h"

namespace Tonvale::Models {

UserTeamCompetitionEvent::UserTeamCompetitionEvent(const JsonReader& node)
    : SelectedTeamID(node.IntOr("selectedTeam")),
      Point(node.LongOr("point")) {}

}  // namespace Tonvale::Models
