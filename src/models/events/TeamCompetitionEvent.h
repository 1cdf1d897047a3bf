#pragma once

#include <cstdint>

namespace Tonvale::Models {

class JsonReader;

// The team competition event. Stored whole; its fields come with the rest of the game data records.
class TeamCompetitionEvent {
public:
    explicit TeamCompetitionEvent(const JsonReader& node);

    // The first of the two teams; the player on any other team ranks in the second list.
    int32_t CompetitionTeam1ID = 0;
};

}  // namespace Tonvale::Models
