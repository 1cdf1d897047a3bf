#pragma once

#include <cstdint>

namespace Tonvale::Models {

class JsonReader;

// A notice. Stored whole; its fields come with the rest of the game data records.
class Notice {
public:
    explicit Notice(const JsonReader& node);
};

}  // namespace Tonvale::Models
