#pragma once

#include "engine/DateTime.h"
#include "models/CompetitionTeamRankingInfo.h"

namespace Tonvale::Models {

class JsonReader;

// The ranking of teams.
class TeamCompetitionEventRankingInfo {
public:
    explicit TeamCompetitionEventRankingInfo(const JsonReader& node);

    Models::CompetitionTeamRankingInfo CompetitionTeamRanking;
    // UTC time at which it was built.
    engine::DateTime LastUpdateTime;
};

}  // namespace Tonvale::Models
