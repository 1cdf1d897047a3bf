#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "models/course/DarkAreaUserRanking.h"

namespace Tonvale::Models {

class JsonReader;

// One course ranking table as the ranking request returns it: the top rows and the player's standing.
class DarkAreaRankingInfo {
public:
    // No standing and an empty list.
    DarkAreaRankingInfo() = default;
    explicit DarkAreaRankingInfo(const JsonReader& node);

    std::optional<DarkAreaUserRanking> DarkAreaMyRanking;
    std::vector<DarkAreaUserRanking> DarkAreaTopRankings;
    // 0 ranks, 1 percentiles, -1 when not sent.
    int32_t FormatType = -1;
    // The player's rank, with FormatType 0.
    int64_t MyRanking = 0;
    // The player's percentile, with FormatType 1.
    float MyPercentile = 0.0f;
};

}  // namespace Tonvale::Models
