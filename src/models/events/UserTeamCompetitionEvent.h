#pragma once

#include <cstdint>

namespace Tonvale::Models {

class JsonReader;

// The player's team competition state.
class UserTeamCompetitionEvent {
public:
    explicit UserTeamCompetitionEvent(const JsonReader& node);

    int32_t SelectedTeamID = 0;
    int64_t Point = 0;
};

}  // namespace Tonvale::Models
