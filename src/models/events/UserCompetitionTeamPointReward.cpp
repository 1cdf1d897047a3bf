/*
 * Reads a claim state from a JSON node and ties it to a CompetitionTeamPointReward by id.
 */
#include "models/events/UserCompetitionTeamPointReward.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

UserCompetitionTeamPointReward::UserCompetitionTeamPointReward(const JsonReader& node)
    : State(node.Enum<ReceiveState>("state")), CompetitionTeamPointRewardID(node.Int("CompetitionTeamPointRewardPk")) {}

}  // namespace Tonvale::Models
