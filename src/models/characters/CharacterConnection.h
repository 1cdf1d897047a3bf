#pragma once

#include <cstdint>
#include <string>

#include "models/catalogue/StateType.h"

namespace Tonvale::Models {

class JsonReader;

// A connection of a character that opens when the player's character reaches its goal.
class CharacterConnection {
public:
    explicit CharacterConnection(const JsonReader& node);

    int64_t ID = 0;
    int32_t Order = 0;
    std::string RootCharacterKey;
    // The connection's text key.
    std::string ConnectionKey;
    StateType State = StateType::UNRELEASED;
    // The awakening stage and the reverse step within it at which the connection opens.
    int32_t GoalAwaken = 0;
    int32_t GoalReverse = 0;
    int64_t ConstellationCharacterID = 0;
};

}  // namespace Tonvale::Models
