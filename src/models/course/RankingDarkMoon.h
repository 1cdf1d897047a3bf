#pragma once

#include <cstdint>
#include <string>

namespace Tonvale::Models {

class JsonReader;

// One row of a dark-moon ranking.
class RankingDarkMoon {
public:
    explicit RankingDarkMoon(const JsonReader& node);

    int32_t ID = 0;
    int32_t UserID = 0;
    int32_t BestTotalScore = 0;
    std::string Nickname;
    // Keys of the player's profile items.
    std::string TitleKey;
    std::string IconKey;
    std::string IconBorderKey;
};

}  // namespace Tonvale::Models
