#pragma once

#include <cstdint>

#include "models/characters/ReverseSlots.h"

namespace Tonvale::Models {

class JsonReader;

// An awakening stage the player has reached, with the experience gathered in each reverse step.
class UserCharacterAwaken {
public:
    explicit UserCharacterAwaken(const JsonReader& node);

    int64_t ID = 0;
    int64_t CharacterAwakenID = 0;
    int64_t AwakenNumber = 0;
    // From "currentExp0" to "currentExp5".
    ReverseSlots<int32_t> CurrentExps{};
};

}  // namespace Tonvale::Models
