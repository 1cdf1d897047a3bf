#pragma once

#include <cstdint>

namespace Tonvale::Models {

class JsonReader;

// A team mission. Stored whole; its fields come with the rest of the game data records.
class CompetitionTeamMission {
public:
    explicit CompetitionTeamMission(const JsonReader& node);
};

}  // namespace Tonvale::Models
