#pragma once

#include <cstdint>

namespace Tonvale::Models {

class JsonReader;

// One dark-moon season of one play style. Stored whole; its fields come with the rest of the game data records.
class DarkMoon {
public:
    explicit DarkMoon(const JsonReader& node);

    // The chart of the special stage.
    int64_t SpecialMapID = 0;
};

}  // namespace Tonvale::Models
