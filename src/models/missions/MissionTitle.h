#pragma once

#include <cstdint>
#include <string>

namespace Tonvale::Models {

// The three words of a mission title: its target, its action (the category) and its goal with the
// count word. The worded target, action and count texts come with the mission text rules; until then
// the numbers stand in for them.
struct MissionTitleWords {
    std::string Target;
    std::string Action;
    std::string Goal;
};
MissionTitleWords GetMissionTitleWords(int64_t targetID, int32_t missionCategory, int64_t goal);

// The three words joined with spaces.
std::string MissionTitle(int64_t targetID, int32_t missionCategory, int64_t goal);

}  // namespace Tonvale::Models
