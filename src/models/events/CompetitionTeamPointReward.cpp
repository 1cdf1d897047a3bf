/*
 * Reads a team's point reward from a JSON node. Whether the player has claimed it is not kept here
 * but looked up through Routes.
 */
#include "models/events/CompetitionTeamPointReward.h"

#include "frame/routes/Routes.h"
#include "models/json/JsonReader.h"

namespace Tonvale::Models {

CompetitionTeamPointReward::CompetitionTeamPointReward(const JsonReader& node)
    : ID(node.Int("pk")),
      RequiredPoint(node.Int("requiredPoint")),
      RewardItem(node.Record<Models::RewardItem>("rewardItem")),
      CompetitionTeamID(node.Int("CompetitionTeamPk")),
      IsTeamUniqueReward(node.Bool("isTeamUniqueReward", false)) {}

// Asks afresh on each call and passes only the ID.
bool CompetitionTeamPointReward::IsReceived() const { return Routes::IsTeamPointRewardReceived(ID); }

}  // namespace Tonvale::Models
