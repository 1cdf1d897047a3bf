#pragma once

#include <cstdint>

namespace Tonvale::Models {

class JsonReader;

// An awakening step definition. Stored whole; its fields come with the rest of the game data records.
class CharacterAwaken {
public:
    explicit CharacterAwaken(const JsonReader& node);
};

}  // namespace Tonvale::Models
