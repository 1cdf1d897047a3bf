#pragma once

#include <cstdint>
#include <vector>

#include "models/characters/ReverseSlots.h"

namespace Tonvale::Models {

class JsonReader;

// The experience table of an awakening stage.
class CharacterLevelSystem {
public:
    explicit CharacterLevelSystem(const JsonReader& node);

    int64_t ID = 0;
    // Per reverse step, ascending: the k-th entry is the experience at which level k is reached, the
    // last the experience at which the step is complete.
    ReverseSlots<std::vector<int32_t>> LevelExps;
};

}  // namespace Tonvale::Models
