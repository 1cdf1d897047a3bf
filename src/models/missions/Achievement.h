#pragma once

#include <cstdint>

#include <string>
#include <vector>
#include "models/items/RewardItem.h"

namespace Tonvale::Models {

class JsonReader;

// An achievement.
class Achievement {
public:
    explicit Achievement(const JsonReader& node);

    // The localised condition text of the achievement's key.
    std::string Condition() const;

    int64_t AchievementID = 0;
    std::string AchievementKey;
    std::string AchievementName;
    int64_t Current = 0;
    int64_t Goal = 0;
    std::vector<RewardItem> RewardItems;
};

}  // namespace Tonvale::Models
