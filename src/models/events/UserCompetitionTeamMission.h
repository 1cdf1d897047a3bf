#pragma once

#include <cstdint>

namespace Tonvale::Models {

class JsonReader;

// The player's team mission.
class UserCompetitionTeamMission {
public:
    explicit UserCompetitionTeamMission(const JsonReader& node);

    int32_t CompetitionTeamMissionID = 0;
};

}  // namespace Tonvale::Models
