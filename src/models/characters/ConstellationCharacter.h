#pragma once

#include <cstdint>

namespace Tonvale::Models {

class JsonReader;

// A collectable character. Stored whole; its fields come with the rest of the game data records.
class ConstellationCharacter {
public:
    explicit ConstellationCharacter(const JsonReader& node);
};

}  // namespace Tonvale::Models
