/*
 * Reads the ranking rows of both teams from one JSON node, each list through the optional reader
 * and under its own key.
 */
#include "models/events/CompetitionTeamRankingInfo.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

CompetitionTeamRankingInfo::CompetitionTeamRankingInfo(const JsonReader& node)
    : Team1Rankings(node.OptionalRecords<RankingTeamCompetitionEvent>("team1Rankings")),
      Team2Rankings(node.OptionalRecords<RankingTeamCompetitionEvent>("team2Rankings")) {}

}  // namespace Tonvale::Models
