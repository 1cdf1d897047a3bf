#pragma once

#include <optional>
#include <vector>

#include "engine/base/DateTime.h"
#include "models/events/RankingTeamCompetitionEvent.h"
#include "models/events/TeamCompetitionEventResult.h"
#include "models/events/UserCompetitionTeamMission.h"
#include "models/events/UserCompetitionTeamPointReward.h"

namespace Tonvale::Models {

class JsonReader;

// The team competition's live state: the player's team missions and point-reward claims, the top
// rankings and the day's result.
class TeamCompetitionEventInfo {
public:
    explicit TeamCompetitionEventInfo(const JsonReader& node);

    std::vector<UserCompetitionTeamMission> UserCompetitionTeamMissions;
    std::vector<RankingTeamCompetitionEvent> CompetitionTeamTop3rankings;
    std::optional<Models::TeamCompetitionEventResult> TeamCompetitionEventResult;
    std::vector<UserCompetitionTeamPointReward> UserCompetitionTeamPointRewards;
    // UTC time at which the user stored it; not read.
    engine::DateTime LastUpdateTime;
};

}  // namespace Tonvale::Models
