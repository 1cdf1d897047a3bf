#pragma once

#include <cstdint>

namespace Tonvale::Models {

class JsonReader;

// A character's favourite track. Stored whole; its fields come with the rest of the game data records.
class CharacterFavoriteSong {
public:
    explicit CharacterFavoriteSong(const JsonReader& node);
};

}  // namespace Tonvale::Models
