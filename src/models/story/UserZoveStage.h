#pragma once

#include <cstdint>

namespace Tonvale::Models {

class JsonReader;

// The player's stage progress. Stored whole; its fields come with the rest of the game data records.
class UserZoveStage {
public:
    explicit UserZoveStage(const JsonReader& node);
};

}  // namespace Tonvale::Models
