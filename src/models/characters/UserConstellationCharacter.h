#pragma once

#include <cstdint>

#include <string>

namespace Tonvale::Models {

class JsonReader;

// The player's character record.
class UserConstellationCharacter {
public:
    explicit UserConstellationCharacter(const JsonReader& node);

    int64_t ID = 0;
    std::string CharacterKey;
    int32_t CurrentAwaken = 0;
    int32_t CurrentReverse = 0;
    int64_t ConstellationCharacterID = 0;
};

}  // namespace Tonvale::Models
