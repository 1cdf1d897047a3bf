#pragma once

#include <cstdint>

namespace Tonvale::Models {

class JsonReader;

// The player's task-event mission state. Stored whole; its fields come with the rest of the game data records.
class UserTaskEventMission {
public:
    explicit UserTaskEventMission(const JsonReader& node);
};

}  // namespace Tonvale::Models
