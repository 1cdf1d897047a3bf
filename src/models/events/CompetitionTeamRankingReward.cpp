/*
 * Reads one ranking reward of a team from a JSON node: the position band, its reward items and the
 * team's id.
 */
#include "models/events/CompetitionTeamRankingReward.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

CompetitionTeamRankingReward::CompetitionTeamRankingReward(const JsonReader& node)
    : ID(node.Int("pk")),
      StartPosition(node.Int("startPosition")),
      EndPosition(node.Int("endPosition")),
      RewardItems(node.PresentRecords<RewardItem>("rewardItems")),
      CompetitionTeamID(node.Int("CompetitionTeamPk")) {}

}  // namespace Tonvale::Models
