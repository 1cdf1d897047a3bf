#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Tonvale::Models {

// The member name of a mission category ("CLEAR_APPOINTED_SONG"); the number itself for a value that
// names no member.
std::string MissionCategoryName(int32_t missionCategory);

// The target of a mission title: the track, pack, album or difficulty a category names, the
// "mission.target.{0}" text of the category, or nothing. A track, pack or album that is missing, or
// untitled, gives "err {category} {target}".
std::string MissionTargetName(int32_t missionCategory, int64_t targetID);
// "mission.action.{0}" with the category's own value where it has its own action text, else with 0.
std::string MissionActionName(int32_t missionCategory);
// The word after the goal number: nothing for categories that count amounts, else "word.time".
std::string MissionCountName(int32_t missionCategory);

// The three words of a mission title: its target, its action and its goal followed by the count word.
struct MissionTitleWords {
    std::string Target;
    std::string Action;
    std::string Goal;
};
MissionTitleWords GetMissionTitleWords(int64_t targetID, int32_t missionCategory, int64_t goal);

// The three words joined with spaces.
std::string MissionTitle(int64_t targetID, int32_t missionCategory, int64_t goal);

}  // namespace Tonvale::Models
