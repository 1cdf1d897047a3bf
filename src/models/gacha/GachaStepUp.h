#pragma once

#include <cstdint>

namespace Tonvale::Models {

class JsonReader;

// A step-up lottery step. Stored whole; its fields come with the rest of the game data records.
class GachaStepUp {
public:
    explicit GachaStepUp(const JsonReader& node);
};

}  // namespace Tonvale::Models
