#pragma once

#include <cstdint>

namespace Tonvale::Models {

class JsonReader;

// A task-event reward. Stored whole; its fields come with the rest of the game data records.
class TaskEventReward {
public:
    explicit TaskEventReward(const JsonReader& node);
};

}  // namespace Tonvale::Models
