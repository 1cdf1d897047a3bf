#pragma once

#include <cstdint>

namespace Tonvale::Models {

class JsonReader;

// An astral boost step. Stored whole; its fields come with the rest of the game data records.
class AstralBoost {
public:
    explicit AstralBoost(const JsonReader& node);
};

}  // namespace Tonvale::Models
