#pragma once

#include <cstdint>

namespace Tonvale::Models {

class JsonReader;

// The renewed mission cycle of a task event. Stored whole; its fields come with the rest of the game data records.
class TaskEventRenewedMissionCycle {
public:
    explicit TaskEventRenewedMissionCycle(const JsonReader& node);
};

}  // namespace Tonvale::Models
