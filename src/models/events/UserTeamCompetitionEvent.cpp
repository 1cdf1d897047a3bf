/*
 * Reads the player's team competition record from a JSON node; its 64-bit Point also fills the
 * player's own ranking row.
 */
#include "models/events/UserTeamCompetitionEvent.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

UserTeamCompetitionEvent::UserTeamCompetitionEvent(const JsonReader& node)
    : SelectedTeamID(node.Int("selectedTeamPk")),
      Point(node.Long("point")),
      ReceivedResultRewardDay(node.Int("receivedResultRewardDay")),
      TeamCompetitionEventID(node.Int("TeamCompetitionEventPk")) {}

}  // namespace Tonvale::Models
