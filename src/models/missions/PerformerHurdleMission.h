#pragma once

#include <cstdint>

namespace Tonvale::Models {

class JsonReader;

// A performer hurdle mission. Stored whole; its fields come with the rest of the game data records.
class PerformerHurdleMission {
public:
    explicit PerformerHurdleMission(const JsonReader& node);
};

}  // namespace Tonvale::Models
