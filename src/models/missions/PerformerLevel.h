#pragma once

#include <cstdint>

namespace Tonvale::Models {

class JsonReader;

// A performer level step. Stored whole; its fields come with the rest of the game data records.
class PerformerLevel {
public:
    explicit PerformerLevel(const JsonReader& node);
};

}  // namespace Tonvale::Models
