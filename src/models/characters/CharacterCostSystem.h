#pragma once

#include <cstdint>

namespace Tonvale::Models {

class JsonReader;

// A character cost table row. Stored whole; its fields come with the rest of the game data records.
class CharacterCostSystem {
public:
    explicit CharacterCostSystem(const JsonReader& node);
};

}  // namespace Tonvale::Models
