#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/base/DateTime.h"
#include "models/events/TeamCompetitionEnums.h"
#include "models/items/RewardItem.h"

namespace Tonvale::Models {

class JsonReader;

// The team competition event, at most one at a time: its dates, its two teams and the final rewards.
class TeamCompetitionEvent {
public:
    explicit TeamCompetitionEvent(const JsonReader& node);

    int32_t ID = 0;
    std::string EventKey;
    TeamCompetitionEventState State = TeamCompetitionEventState::UNRELEASED;
    // Start of the event, end of play and end of claims.
    engine::DateTime OpenDate;
    engine::DateTime CloseDate;
    engine::DateTime RewardEndDate;
    // The first of the two teams; the player on any other team ranks in the second list.
    int32_t CompetitionTeam1ID = 0;
    int32_t CompetitionTeam2ID = 0;
    // 0 or less for no recommendation.
    int32_t RecommendTeamID = 0;
    // The bonus for choosing the recommended team; read only with a recommendation.
    std::optional<Models::RewardItem> RecommendTeamSelectBonusItem;
    // The player's event points needed before a team mission reward can be received.
    int32_t ReceiveTeamMissionRewardMinPoint = 0;
    // From then on both teams' points and rankings are shown.
    engine::DateTime BothPointRankingShowDate;
    Models::RewardItem WinReward;
    Models::RewardItem LoseReward;
};

}  // namespace Tonvale::Models
