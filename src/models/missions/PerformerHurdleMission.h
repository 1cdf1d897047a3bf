#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "models/items/RewardItem.h"
#include "models/missions/MissionCategory.h"

namespace Tonvale::Models {

class JsonReader;

// A mission that must be cleared to pass a hurdle level of the performer ladder.
class PerformerHurdleMission {
public:
    explicit PerformerHurdleMission(const JsonReader& node);

    // The targets (joined by the "or" word), the action and the goal with its count word; a stage-mode
    // album mission begins with the stage-mode word.
    std::string Title() const;

    int32_t ID = 0;
    Models::MissionCategory MissionCategory = Models::MissionCategory::FREE_PLAY;
    int32_t Goal = 0;
    // Each meant as the category says: a track, pack or album id, or a difficulty index.
    std::vector<int64_t> TargetIDs;
    Models::RewardItem RewardItem;
};

}  // namespace Tonvale::Models
