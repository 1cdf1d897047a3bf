#include "models/events/TeamCompetitionEventRankingInfo.h"

#include "engine/core/Clock.h"
#include "models/json/JsonReader.h"

namespace Tonvale::Models {

TeamCompetitionEventRankingInfo::TeamCompetitionEventRankingInfo(const JsonReader& node)
    : CompetitionTeamRanking(node.Child("rankingInfo")), LastUpdateTime(engine::Clock::UtcNow()) {}

}  // namespace Tonvale::Models
