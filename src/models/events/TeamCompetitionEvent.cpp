/*
 * Reads the team competition event from a JSON node, field by field in the constructor body,
 * because one read depends on an earlier one.
 */
#include "models/events/TeamCompetitionEvent.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

// The empty rewards only give both members a value until the last two reads replace them.
TeamCompetitionEvent::TeamCompetitionEvent(const JsonReader& node) : WinReward(std::string(), 0), LoseReward(std::string(), 0) {
    ID = node.Int("pk");
    EventKey = node.Text("eventKey");
    State = node.Enum<TeamCompetitionEventState>("state");
    OpenDate = node.Date("openDate");
    CloseDate = node.Date("closeDate");
    RewardEndDate = node.Date("rewardEndDate");
    CompetitionTeam1ID = node.Int("competitionTeam1Pk");
    CompetitionTeam2ID = node.Int("competitionTeam2Pk");
    RecommendTeamID = node.Int("recommendTeamPk");
    // Needs RecommendTeamID read first. With an id of 0 the bonus stays unset, even if the node
    // holds one.
    if (RecommendTeamID > 0) RecommendTeamSelectBonusItem = node.OptionalRecord<RewardItem>("recommendTeamSelectBonusItem");
    ReceiveTeamMissionRewardMinPoint = node.Int("receiveTeamMissionRewardMinPoint");
    BothPointRankingShowDate = node.Date("bothPointRankingShowDate");
    WinReward = node.Record<RewardItem>("winReward");
    LoseReward = node.Record<RewardItem>("loseReward");
}

}  // namespace Tonvale::Models
