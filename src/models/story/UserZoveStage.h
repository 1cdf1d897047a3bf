#pragma once

#include <cstdint>

namespace Tonvale::Models {

class JsonReader;

enum class ZoveState : int32_t {
    NONE = 0,
    PROCEEDING = 1,
    CAN_BE_COMPLETE = 2,
    RECALLED = 3,
    COMPLETED = 4,
};

// The player's progress on one stage.
class UserZoveStage {
public:
    explicit UserZoveStage(const JsonReader& node);

    int64_t ID = 0;
    ZoveState State = ZoveState::NONE;
    // Progress toward the stage's goal.
    int64_t Current = 0;
    int64_t UserID = 0;
    int64_t ZoveStageID = 0;
    // The track picked for a recalled stage.
    int64_t PickedTrackPk = 0;
};

}  // namespace Tonvale::Models
