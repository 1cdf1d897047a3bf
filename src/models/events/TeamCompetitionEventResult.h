#pragma once

#include <cstdint>

namespace Tonvale::Models {

class JsonReader;

// The team competition's result of one day, or its final result.
class TeamCompetitionEventResult {
public:
    explicit TeamCompetitionEventResult(const JsonReader& node);

    // The team ahead; in the final result, the winner.
    int32_t SuperiorityTeamID = 0;
    // The event day the result belongs to.
    int32_t Day = 0;
    bool IsFinalResult = false;
};

}  // namespace Tonvale::Models
