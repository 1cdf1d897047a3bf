#include "models/UserCompetitionTeamPointReward.h"

#include "models/JsonReader.h"

namespace Tonvale::Models {

UserCompetitionTeamPointReward::UserCompetitionTeamPointReward(const JsonReader& node)
    : CompetitionTeamPointRewardID(node.IntOr("CompetitionTeamPointRewardPk")) {}

}  // namespace Tonvale::Models
