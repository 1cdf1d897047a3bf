/*
 * Reads the player's progress on a team competition mission from a JSON node, with the time left
 * as a fractional number.
 */
#include "models/events/UserTeamCompetitionEventMission.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

UserTeamCompetitionEventMission::UserTeamCompetitionEventMission(const JsonReader& node)
    : State(node.Enum<RewardState>("state")),
      Current(node.Int("current")),
      TeamCompetitionEventMissionID(node.Int("TeamCompetitionEventMissionPk")),
      RemainingTime(node.Double("remainingTime")) {}

}  // namespace Tonvale::Models
