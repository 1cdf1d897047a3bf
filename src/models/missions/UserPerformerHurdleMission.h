#pragma once

#include <cstdint>

#include "models/missions/PerformerHurdleMissionState.h"

namespace Tonvale::Models {

class JsonReader;

// The player's progress on one performer hurdle mission.
class UserPerformerHurdleMission {
public:
    explicit UserPerformerHurdleMission(const JsonReader& node);

    int32_t ID = 0;
    PerformerHurdleMissionState State = PerformerHurdleMissionState::PROCEEDING;
    int32_t Current = 0;
    int32_t PerformerHurdleMissionID = 0;
};

}  // namespace Tonvale::Models
