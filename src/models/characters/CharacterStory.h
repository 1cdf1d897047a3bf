#pragma once

#include <cstdint>

namespace Tonvale::Models {

class JsonReader;

// A character story definition. Stored whole; its fields come with the rest of the game data records.
class CharacterStory {
public:
    explicit CharacterStory(const JsonReader& node);
};

}  // namespace Tonvale::Models
