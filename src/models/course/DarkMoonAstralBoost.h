#pragma once

#include <cstdint>

namespace Tonvale::Models {

class JsonReader;

// The dark-moon boost multipliers. Stored whole; its fields come with the rest of the game data records.
class DarkMoonAstralBoost {
public:
    explicit DarkMoonAstralBoost(const JsonReader& node);
};

}  // namespace Tonvale::Models
