#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "models/lab/LabMissionStoryCategory.h"

namespace Tonvale::Models {

class JsonReader;

// What a goal of a lab mission counts.
enum class LabMissionCategory : int32_t {
    EMPTY = 0,
    DAILY = 1,
    WEEKLY = 2,
    FREE_PLAY = 3,
};

// A research-lab mission of one pack, with its two goals and its price. Nothing writes its fields after
// construction.
class LabMission {
public:
    explicit LabMission(const JsonReader& node);

    // "labmission.category.{0}" with the goal's category number.
    std::string CategoryString0() const;
    std::string CategoryString1() const;

    int64_t LabMissionID = 0;
    int64_t PackID = 0;
    // Position among the pack's missions: the story chapter, and the stage number of its track.
    int32_t Order = 0;
    // Item key and amount of the price to confirm the mission.
    std::string MoneyType;
    int64_t Price = 0;
    LabMissionCategory Category0 = LabMissionCategory::EMPTY;
    int64_t Goal0 = 0;
    LabMissionCategory Category1 = LabMissionCategory::EMPTY;
    int64_t Goal1 = 0;
    // From the text "storyCategory", matched exactly; an absent or unknown text is a simulation.
    LabMissionStoryCategory StoryCategory = LabMissionStoryCategory::SIMULATION;
    bool HasCuration = false;
    // Track ids, only with HasCuration.
    std::vector<int64_t> CurationTrackIDs;
};

}  // namespace Tonvale::Models
