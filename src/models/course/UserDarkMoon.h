#pragma once

#include <cstdint>

namespace Tonvale::Models {

class JsonReader;

// The player's record of one dark-moon season. Stored whole; its fields come with the rest of the game data records.
class UserDarkMoon {
public:
    explicit UserDarkMoon(const JsonReader& node);
};

}  // namespace Tonvale::Models
