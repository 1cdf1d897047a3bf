#pragma once

#include <cstdint>

namespace Tonvale::Models {

class JsonReader;

// The player's standing in one course ranking table before and after a run.
class DarkAreaPlayEndRankingInfo {
public:
    explicit DarkAreaPlayEndRankingInfo(const JsonReader& node);

    // 0 ranks, 1 percentiles, -1 none.
    int32_t BeforeFormatType = -1;
    int32_t BeforValue = 0;
    float BeforPercentage = 100.0f;
    int32_t AfterFormatType = -1;
    int32_t AfterValue = 0;
    float AfterPercentage = 100.0f;
};

}  // namespace Tonvale::Models
