/*
 * Reads a team's mission from a JSON node and builds its display title on demand from the stored
 * target, category and goal.
 */
#include "models/events/CompetitionTeamMission.h"

#include "models/json/JsonReader.h"
#include "models/missions/MissionTitle.h"

namespace Tonvale::Models {

CompetitionTeamMission::CompetitionTeamMission(const JsonReader& node)
    : ID(node.Int("pk")),
      State(node.Enum<CompetitionTeamMissionState>("state")),
      MissionCategory(node.Enum<Models::MissionCategory>("category")),
      Goal(node.Int("goal")),
      TargetID(node.Long("targetPk")),
      RewardItems(node.PresentRecords<RewardItem>("rewardItems")),
      Order(node.Int("order")),
      CompetitionTeamID(node.Int("CompetitionTeamPk")) {}

// Nothing is cached, so a changed field shows in the next title. MissionTitle is given the
// category as its integer.
std::string CompetitionTeamMission::Title() const { return MissionTitle(TargetID, static_cast<int32_t>(MissionCategory), Goal); }

}  // namespace Tonvale::Models
