#pragma once

#include <cstdint>
#include <string>

namespace Tonvale::Models {

class JsonReader;

// One ranking row of the team competition.
class RankingTeamCompetitionEvent {
public:
    explicit RankingTeamCompetitionEvent(const JsonReader& node);

    std::string NickName;
    int64_t Point = 0;
};

}  // namespace Tonvale::Models
