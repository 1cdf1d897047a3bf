#pragma once

#include <cstdint>

namespace Tonvale::Models {

class JsonReader;

// A character connection definition. Stored whole; its fields come with the rest of the game data records.
class CharacterConnection {
public:
    explicit CharacterConnection(const JsonReader& node);
};

}  // namespace Tonvale::Models
