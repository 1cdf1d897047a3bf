#pragma once

#include <cstdint>

#include "models/lab/LabMissionStoryCategory.h"

namespace Tonvale::Models {

class JsonReader;

// A research-lab mission.
class LabMission {
public:
    explicit LabMission(const JsonReader& node);

    int64_t PackID = 0;
    // The story chapter, and the stage number of its track.
    int32_t Order = 0;
    // From the server text "storyCategory"; an absent or unknown text is a simulation.
    LabMissionStoryCategory StoryCategory = LabMissionStoryCategory::NONE;
};

}  // namespace Tonvale::Models
