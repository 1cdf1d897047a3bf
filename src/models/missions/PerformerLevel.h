#pragma once

#include <cstdint>

#include "models/items/RewardItem.h"

namespace Tonvale::Models {

class JsonReader;

enum class PerformerLevelState : int32_t {
    UNRELEASED = 0,
    RELEASED = 1,
};

// One rung of the performer-level ladder; released rungs ordered by their required experience form it.
class PerformerLevel {
public:
    explicit PerformerLevel(const JsonReader& node);

    // Whether a hurdle mission gates this level.
    bool IsHurdleMission() const { return PerformerHurdleMissionPkOrZero != 0; }

    int32_t PerformerLevelID = 0;
    PerformerLevelState State = PerformerLevelState::UNRELEASED;
    int32_t Level = 0;
    // The total performer experience at which this level is reached.
    int32_t RequiredPerformerEXP = 0;
    Models::RewardItem RewardItem;
    // 0 for none.
    int32_t PerformerHurdleMissionPkOrZero = 0;
};

}  // namespace Tonvale::Models
