#pragma once

#include <cstdint>

namespace Tonvale::Models {

class JsonReader;

// The player's received task-event reward.
class UserTaskEventReward {
public:
    explicit UserTaskEventReward(const JsonReader& node);

    int32_t ID = 0;
};

}  // namespace Tonvale::Models
