#pragma once

#include <cstdint>
#include <string>

namespace Tonvale::Models {

class JsonReader;

// One row of a chart's ranking.
class Ranking {
public:
    explicit Ranking(const JsonReader& node);

    // Keys of the player's profile items.
    std::string IconKey;
    std::string IconBorderKey;
    std::string TitleKey;
    std::string NickName;
    int64_t Score = 0;
    int64_t UserID = 0;
    int64_t MapID = 0;
    int32_t PerfectCount = 0;
};

}  // namespace Tonvale::Models
