/*
 * Reads the ranking lists and the player's own position from a JSON node, then stamps the object
 * with the local UTC clock, not a sent time.
 */
#include "models/events/TeamCompetitionEventRankingInfo.h"

#include "engine/core/Clock.h"
#include "models/json/JsonReader.h"

namespace Tonvale::Models {

TeamCompetitionEventRankingInfo::TeamCompetitionEventRankingInfo(const JsonReader& node)
    : CompetitionTeamRanking(node.Record<Models::CompetitionTeamRankingInfo>("competitionTeamRanking")),
      IsMyRankingInThousand(node.Bool("isMyRankingInThousand", false)),
      MyRanking(node.Int("myRanking", 0)),
      LastUpdateTime(engine::Clock::UtcNow()) {}

}  // namespace Tonvale::Models
