#pragma once

#include <cstdint>
#include <string>

namespace Tonvale::Models {

// The title of a mission of any kind: its target, its action (the category) and its goal, joined with
// spaces. The worded target, action and count texts come with the mission text rules; until then the
// numbers stand in for them.
std::string MissionTitle(int64_t targetID, int32_t missionCategory, int64_t goal);

}  // namespace Tonvale::Models
