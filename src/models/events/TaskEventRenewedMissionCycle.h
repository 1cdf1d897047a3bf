#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/DateTime.h"

namespace Tonvale::Models {

class JsonReader;

// The daily missions of a task event on offer from a base date.
class TaskEventRenewedMissionCycle {
public:
    explicit TaskEventRenewedMissionCycle(const JsonReader& node);

    int32_t ID = 0;
    engine::DateTime OpenTime;
    // Ids of TaskEventMission records.
    std::vector<int32_t> MissionIDList;
    int32_t TaskEventID = 0;
};

}  // namespace Tonvale::Models
