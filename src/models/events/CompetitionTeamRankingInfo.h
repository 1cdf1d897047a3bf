/*
 * Keeps the ranking rows of the two teams apart, one list per team;
 * TeamCompetitionEventRankingInfo holds one as its "competitionTeamRanking" record.
 */
#pragma once

#include <vector>

#include "models/events/RankingTeamCompetitionEvent.h"

namespace Tonvale::Models {

class JsonReader;

// The rankings of both teams.
class CompetitionTeamRankingInfo {
public:
    explicit CompetitionTeamRankingInfo(const JsonReader& node);

    std::vector<RankingTeamCompetitionEvent> Team1Rankings;
    std::vector<RankingTeamCompetitionEvent> Team2Rankings;
};

}  // namespace Tonvale::Models
