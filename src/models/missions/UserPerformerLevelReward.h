#pragma once

#include <cstdint>

#include "models/missions/ReceiveState.h"

namespace Tonvale::Models {

class JsonReader;

// The player's claim of one performer-level reward.
class UserPerformerLevelReward {
public:
    explicit UserPerformerLevelReward(const JsonReader& node);

    int32_t ID = 0;
    ReceiveState State = ReceiveState::UNRECEIVED;
    int32_t PerformerLevelID = 0;
};

}  // namespace Tonvale::Models
