#pragma once

#include <cstdint>

#include "models/events/TaskEventEnums.h"

namespace Tonvale::Models {

class JsonReader;

// The player's claim of one task-event goal reward.
class UserTaskEventReward {
public:
    explicit UserTaskEventReward(const JsonReader& node);

    int32_t ID = 0;
    TaskEventState State = TaskEventState::NOT_GET;
    int32_t TaskEventRewardID = 0;
};

}  // namespace Tonvale::Models
