#pragma once

#include <cstdint>

namespace Tonvale::Models {

class JsonReader;

// The player's lab mission record. Stored whole; its fields come with the rest of the game data records.
class UserLabMission {
public:
    explicit UserLabMission(const JsonReader& node);
};

}  // namespace Tonvale::Models
