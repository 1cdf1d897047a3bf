#pragma once

#include <cstdint>
#include <string>

namespace Tonvale::Models {

class JsonReader;

// One row of an album ranking.
class AlbumRanking {
public:
    explicit AlbumRanking(const JsonReader& node);

    int32_t Season = 0;
    int64_t TotalScore = 0;
    int64_t AvgRate = 0;
    // Keys of the player's profile items.
    std::string IconKey;
    std::string IconBorderKey;
    std::string NickName;
    int64_t UserID = 0;
};

}  // namespace Tonvale::Models
