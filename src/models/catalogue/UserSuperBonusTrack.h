#pragma once

#include <cstdint>

namespace Tonvale::Models {

class JsonReader;

// A super-bonus track of the player. Stored whole; its fields come with the rest of the game data records.
class UserSuperBonusTrack {
public:
    explicit UserSuperBonusTrack(const JsonReader& node);
};

}  // namespace Tonvale::Models
