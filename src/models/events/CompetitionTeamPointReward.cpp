#include "models/events/CompetitionTeamPointReward.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

CompetitionTeamPointReward::CompetitionTeamPointReward(const JsonReader& node)
    : RequiredPoint(node.IntOr("requiredPoint")),
      CompetitionTeamID(node.IntOr("CompetitionTeamPk")) {}

}  // namespace Tonvale::Models
