/*
 * Reads a player's mission in the team competition from a JSON node; its reward is a number of
 * points, not items. The title is built on each call from target, category and goal.
 */
#include "models/events/TeamCompetitionEventMission.h"

#include "models/json/JsonReader.h"
#include "models/missions/MissionTitle.h"

namespace Tonvale::Models {

TeamCompetitionEventMission::TeamCompetitionEventMission(const JsonReader& node)
    : ID(node.Int("pk")),
      State(node.Enum<TeamCompetitionEventMissionState>("state")),
      MissionCategory(node.Enum<Models::MissionCategory>("category")),
      Goal(node.Int("goal")),
      TargetID(node.Long("targetPk")),
      RewardPoint(node.Int("rewardPoint")) {}

std::string TeamCompetitionEventMission::Title() const {
    return MissionTitle(TargetID, static_cast<int32_t>(MissionCategory), Goal);
}

}  // namespace Tonvale::Models
