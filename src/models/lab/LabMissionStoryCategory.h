#pragma once

#include <cstdint>
#include <string_view>

namespace Tonvale::Models {

// The story kind of a research-lab mission.
enum class LabMissionStoryCategory : int32_t {
    NONE = 0,
    ARTICLE = 1,
    LAB_TYPE = 2,
    SIMULATION = 3,
    CALM_LAB_TYPE = 4,
    CALM_SIMULATION = 5,
};

// The category a mission's story text names ("none", "article", "journal", "calm_journal",
// "calm_simulation"); unknown texts count as a simulation.
LabMissionStoryCategory LabMissionStoryCategoryOf(std::string_view text);

}  // namespace Tonvale::Models
