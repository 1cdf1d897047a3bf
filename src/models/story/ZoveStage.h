#pragma once

#include <cstdint>

namespace Tonvale::Models {

class JsonReader;

// A story-mode stage. Stored whole; its fields come with the rest of the game data records.
class ZoveStage {
public:
    explicit ZoveStage(const JsonReader& node);
};

}  // namespace Tonvale::Models
