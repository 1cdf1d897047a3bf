#pragma once

#include <cstdint>

namespace Tonvale::Models {

class JsonReader;

// A task-event mission. Stored whole; its fields come with the rest of the game data records.
class TaskEventMission {
public:
    explicit TaskEventMission(const JsonReader& node);
};

}  // namespace Tonvale::Models
