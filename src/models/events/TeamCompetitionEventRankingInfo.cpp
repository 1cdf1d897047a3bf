#include "models/TeamCompetitionEventRankingInfo.h"

#include "engine/Clock.h"
#include "models/JsonReader.h"

namespace Tonvale::Models {

TeamCompetitionEventRankingInfo::TeamCompetitionEventRankingInfo(const JsonReader& node)
    : CompetitionTeamRanking(node.Child("rankingInfo")), LastUpdateTime(engine::Clock::UtcNow()) {}

}  // namespace Tonvale::Models
