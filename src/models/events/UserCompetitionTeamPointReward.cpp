#include "models/events/UserCompetitionTeamPointReward.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

UserCompetitionTeamPointReward::UserCompetitionTeamPointReward(const JsonReader& node)
    : CompetitionTeamPointRewardID(node.IntOr("CompetitionTeamPointRewardPk")) {}

}  // namespace Tonvale::Models
