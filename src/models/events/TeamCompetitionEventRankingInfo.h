#pragma once

#include <cstdint>

#include "engine/base/DateTime.h"
#include "models/events/CompetitionTeamRankingInfo.h"

namespace Tonvale::Models {

class JsonReader;

// The team competition's ranking lists and the player's position.
class TeamCompetitionEventRankingInfo {
public:
    explicit TeamCompetitionEventRankingInfo(const JsonReader& node);

    Models::CompetitionTeamRankingInfo CompetitionTeamRanking;
    bool IsMyRankingInThousand = false;
    int32_t MyRanking = 0;
    // UTC time at which it was built.
    engine::DateTime LastUpdateTime;
};

}  // namespace Tonvale::Models
