#pragma once

#include <cstdint>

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

}  // namespace Tonvale::Models
