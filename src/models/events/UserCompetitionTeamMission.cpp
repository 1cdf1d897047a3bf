/*
 * Reads the player's progress on a team mission from a JSON node; the mission is referred to by
 * id.
 */
#include "models/events/UserCompetitionTeamMission.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

UserCompetitionTeamMission::UserCompetitionTeamMission(const JsonReader& node)
    : RewardState(node.Enum<Models::RewardState>("state")),
      Current(node.Int("current")),
      CompetitionTeamMissionID(node.Int("CompetitionTeamMissionPk")) {}

}  // namespace Tonvale::Models
