#pragma once

#include <cstdint>
#include <string>

namespace Tonvale::Models {

class JsonReader;

// One ranking row of the team competition.
class RankingTeamCompetitionEvent {
public:
    explicit RankingTeamCompetitionEvent(const JsonReader& node);
    // The signed-in player's own row: the points of the user's team record, the nickname of the user and
    // the rest from the profile; what the user lacks stays 0 or empty.
    RankingTeamCompetitionEvent();

    int64_t Point = 0;
    std::string NickName;
    // Keys of the player's profile items.
    std::string TitleKey;
    std::string IconKey;
    std::string IconBorderKey;
    int32_t ThumbAquaLevel = 0;
    int32_t MultiAquaLevel = 0;
    int64_t UserID = 0;
};

}  // namespace Tonvale::Models
