#pragma once

#include <cstdint>

namespace Tonvale::Models {

class JsonReader;

// The player's awakening record.
class UserCharacterAwaken {
public:
    explicit UserCharacterAwaken(const JsonReader& node);

    int64_t ID = 0;
    int32_t AwakenNum = 0;
    int64_t CharacterAwakenID = 0;
    int64_t CurrentExp = 0;
};

}  // namespace Tonvale::Models
