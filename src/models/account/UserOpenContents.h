#pragma once

#include <cstdint>

namespace Tonvale::Models {

class JsonReader;

// Content opened for the player. Stored whole; its fields come with the rest of the game data records.
class UserOpenContents {
public:
    explicit UserOpenContents(const JsonReader& node);
};

}  // namespace Tonvale::Models
