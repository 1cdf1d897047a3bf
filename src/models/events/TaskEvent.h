#pragma once

#include <cstdint>
#include <string>

#include "engine/base/DateTime.h"
#include "models/events/TaskEventEnums.h"

namespace Tonvale::Models {

class JsonReader;

// A task event: a timed event whose points are the amount of one gauge item.
class TaskEvent {
public:
    explicit TaskEvent(const JsonReader& node);

    int32_t ID = 0;
    // Names the event's texts and assets.
    std::string Key;
    EventMissionState State = EventMissionState::NOT_RELEASED;
    // The item whose amount is the user's event points.
    std::string GaugeItemKey;
    engine::DateTime OpenDate;
    engine::DateTime CloseDate;
};

}  // namespace Tonvale::Models
