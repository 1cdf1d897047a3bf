#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "models/account/UserProfileBase.h"

namespace Tonvale::Models {

class JsonReader;

// One player's row in a course ranking table, with the profile read from the same node.
class DarkAreaUserRanking {
public:
    explicit DarkAreaUserRanking(const JsonReader& node);

    int64_t ID = 0;
    int64_t UserID = 0;
    int32_t Season = 0;
    // At most the accumulated-score cap.
    int64_t AccumulatedScore = 0;
    int64_t BestTotalScore = 0;
    int64_t BestTotalMaxCombo = 0;
    // On the engine-score scale (1,000,000 is 100 %).
    int64_t BestAvgRate = 0;
    int32_t BestAvgRank = 0;
    std::string NickName;
    std::string Titlekey;
    std::string Iconkey;
    std::string IconBorderKey;
    // Index of the last stage of the best run.
    int32_t EndAt = 0;
    // One per stage of the best run.
    std::vector<int64_t> BestUserRecordIDs;
    std::vector<int64_t> MapIDs;
    UserProfileBase UserProfileSimple;
};

}  // namespace Tonvale::Models
