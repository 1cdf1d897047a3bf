#pragma once

#include <cstdint>

#include "models/characters/UserCharacterAwaken.h"

namespace Tonvale::Models {

class JsonReader;

// The character experience that a play earned for the equipped character. Building one also replaces
// the current user's record of that awakening stage with the one the reply carries.
class Exp {
public:
    explicit Exp(const JsonReader& node);

    Models::UserCharacterAwaken UserCharacterAwaken;
    int64_t DefaultValue = 0;
    int64_t RankBonus = 0;
    int64_t SkillBonus = 0;
    int64_t FavoriteBonus = 0;
    int64_t ServerEventBonus = 0;
    int64_t SystemBonus = 0;
    int64_t AstralBoostBonus = 0;
    // The seven parts above together; a record whose parts add up past 64 bits fails.
    int64_t TotalValue = 0;
    // The experience of the character's current reverse step before this play; 0 when the equipped
    // character or the user's records of it are not found.
    int64_t BeforeExp = 0;
};

}  // namespace Tonvale::Models
