/*
 * Declares a guide mission and its categories, filled from JSON by the constructor and tied to its
 * step by id.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "models/catalogue/StateType.h"
#include "models/items/RewardItem.h"

namespace Tonvale::Models {

class JsonReader;

// The numbers are the values read from "category", so renumbering a member changes how a record is
// understood. DEFAULT is also the fallback of that read.
enum class ViziGuideMissionCategory : int32_t {
    DEFAULT = 0,
    CONTENTS_OPEN = 1,
    CERTAIN_TRACK_PLAY = 2,
    STEP_FINAL_REWARD = 3,
};

// A mission of a guide step.
class ViziGuideMission {
public:
    explicit ViziGuideMission(const JsonReader& node);

    int64_t ID = 0;
    StateType State = StateType::UNRELEASED;
    int32_t MissionNumber = 0;
    ViziGuideMissionCategory Category = ViziGuideMissionCategory::DEFAULT;
    // "err" when not sent.
    std::string MissionKey;
    int32_t Goal = 0;
    bool IsStory = false;
    std::vector<RewardItem> RewardsForShow;
    // Read from "parameter1".
    int64_t ParameterA = 0;
    // The id of the step it belongs to, read from "GuideStepPk".
    int64_t ViziGuideStepID = 0;
};

}  // namespace Tonvale::Models
