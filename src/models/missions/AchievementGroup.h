#pragma once

#include <string>
#include <vector>

#include "models/missions/Achievement.h"

namespace Tonvale::Models {

class JsonReader;

// The achievements of one pack.
class AchievementGroup {
public:
    explicit AchievementGroup(const JsonReader& node);

    std::string AchievementPackKey;
    std::vector<Achievement> Achievements;
};

}  // namespace Tonvale::Models
