#pragma once

#include <cstdint>
#include <string>

#include "models/catalogue/StateType.h"

namespace Tonvale::Models {

class JsonReader;

// One awakening stage of a character, with the ids of its level, cost and reward tables.
class CharacterAwaken {
public:
    explicit CharacterAwaken(const JsonReader& node);

    int64_t ID = 0;
    std::string RootCharacterKey;
    int64_t AwakenNumber = 0;
    StateType State = StateType::UNRELEASED;
    // Reverse steps released in this stage.
    int32_t ReleasedReverse = 0;
    int64_t ConstellationCharacterID = 0;
    int64_t CharacterLevelSystemPk = 0;
    int64_t CharacterCostSystemPk = 0;
    int64_t CharacterRewardSystemPk = 0;
};

}  // namespace Tonvale::Models
