#pragma once

#include <cstdint>

namespace Tonvale::Models {

class JsonReader;

// The player's team competition record: the chosen team and the event points.
class UserTeamCompetitionEvent {
public:
    explicit UserTeamCompetitionEvent(const JsonReader& node);

    int32_t SelectedTeamID = 0;
    int64_t Point = 0;
    int32_t ReceivedResultRewardDay = 0;
    int32_t TeamCompetitionEventID = 0;
};

}  // namespace Tonvale::Models
