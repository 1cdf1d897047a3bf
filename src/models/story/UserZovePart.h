#pragma once

#include <cstdint>

namespace Tonvale::Models {

class JsonReader;

// The player's part progress. Stored whole; its fields come with the rest of the game data records.
class UserZovePart {
public:
    explicit UserZovePart(const JsonReader& node);
};

}  // namespace Tonvale::Models
