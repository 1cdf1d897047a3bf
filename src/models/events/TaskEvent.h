#pragma once

#include <cstdint>

namespace Tonvale::Models {

class JsonReader;

// A task event.
class TaskEvent {
public:
    explicit TaskEvent(const JsonReader& node);

    int32_t ID = 0;
};

}  // namespace Tonvale::Models
