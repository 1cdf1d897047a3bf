#include "models/events/CompetitionTeamRankingReward.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

CompetitionTeamRankingReward::CompetitionTeamRankingReward(const JsonReader&) {}

}  // namespace Tonvale::Models
