#include "models/CompetitionTeamRankingReward.h"

#include "models/JsonReader.h"

namespace Tonvale::Models {

CompetitionTeamRankingReward::CompetitionTeamRankingReward(const JsonReader&) {}

}  // namespace Tonvale::Models
