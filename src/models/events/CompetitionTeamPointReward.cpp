#include "models/CompetitionTeamPointReward.h"

#include "models/JsonReader.h"

namespace Tonvale::Models {

CompetitionTeamPointReward::CompetitionTeamPointReward(const JsonReader& node)
    : RequiredPoint(node.IntOr("requiredPoint")),
      CompetitionTeamID(node.IntOr("CompetitionTeamPk")) {}

}  // namespace Tonvale::Models
