#pragma once

#include <cstdint>

namespace Tonvale::Models {

class JsonReader;

// A character level table row. Stored whole; its fields come with the rest of the game data records.
class CharacterLevelSystem {
public:
    explicit CharacterLevelSystem(const JsonReader& node);
};

}  // namespace Tonvale::Models
