#pragma once

#include <cstdint>

namespace Tonvale::Models {

class JsonReader;

// A character reward table row. Stored whole; its fields come with the rest of the game data records.
class CharacterRewardSystem {
public:
    explicit CharacterRewardSystem(const JsonReader& node);
};

}  // namespace Tonvale::Models
