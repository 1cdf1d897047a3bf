#pragma once

#include <vector>

#include "models/course/DarkAreaReward.h"

namespace Tonvale::Models {

class JsonReader;

// The reward bands of a course season, one list per ranking table.
class DarkAreaRewardInfo {
public:
    explicit DarkAreaRewardInfo(const JsonReader& node);

    std::vector<DarkAreaReward> AccRewards;
    std::vector<DarkAreaReward> ThumbRewards;
    std::vector<DarkAreaReward> MultiRewards;
};

}  // namespace Tonvale::Models
