#pragma once

#include <cstdint>

#include "models/missions/PerformerHurdleMissionState.h"

namespace Tonvale::Models {

class JsonReader;

// The player's performer hurdle mission.
class UserPerformerHurdleMission {
public:
    explicit UserPerformerHurdleMission(const JsonReader& node);

    int64_t ID = 0;
    PerformerHurdleMissionState State = PerformerHurdleMissionState();
};

}  // namespace Tonvale::Models
