#pragma once

#include <cstdint>

namespace Tonvale::Models {

class JsonReader;

// The player's best course-mode run. Stored whole; its fields come with the rest of the game data records.
class DarkAreaRecord {
public:
    explicit DarkAreaRecord(const JsonReader& node);
};

}  // namespace Tonvale::Models
