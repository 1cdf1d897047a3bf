#include "models/CompetitionTeamRankingInfo.h"

#include "models/JsonReader.h"

namespace Tonvale::Models {

CompetitionTeamRankingInfo::CompetitionTeamRankingInfo(const JsonReader& node)
    : Team1Rankings(node.OptionalRecords<RankingTeamCompetitionEvent>("team1")),
      Team2Rankings(node.OptionalRecords<RankingTeamCompetitionEvent>("team2")) {}

}  // namespace Tonvale::Models
