#pragma once

#include <vector>

#include "engine/base/DateTime.h"
#include "models/events/UserCompetitionTeamMission.h"
#include "models/events/UserCompetitionTeamPointReward.h"

namespace Tonvale::Models {

class JsonReader;

// The information of the competition of teams.
class TeamCompetitionEventInfo {
public:
    explicit TeamCompetitionEventInfo(const JsonReader& node);

    std::vector<UserCompetitionTeamMission> UserCompetitionTeamMissions;
    std::vector<UserCompetitionTeamPointReward> UserCompetitionTeamPointRewards;
    // UTC time at which it was built or applied.
    engine::DateTime LastUpdateTime;
};

}  // namespace Tonvale::Models
