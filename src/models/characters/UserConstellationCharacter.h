#pragma once

#include <cstdint>
#include <string>

namespace Tonvale::Models {

class JsonReader;

// A character the player owns: its awakening stage, reverse step and equipped skin.
class UserConstellationCharacter {
public:
    explicit UserConstellationCharacter(const JsonReader& node);

    int64_t ID = 0;
    // Sent as a 32-bit number.
    int64_t ConstellationCharacterID = 0;
    // The equipped skin.
    std::string CharacterSkinKey;
    int32_t CurrentAwaken = 0;
    // 0 to 5.
    int32_t CurrentReverse = 0;
};

}  // namespace Tonvale::Models
