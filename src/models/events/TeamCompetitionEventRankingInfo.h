#pragma once

#include "engine/base/DateTime.h"
#include "models/events/CompetitionTeamRankingInfo.h"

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
