#pragma once

#include <cstdint>

namespace Tonvale::Models {

class JsonReader;

// The player's chapter progress. Stored whole; its fields come with the rest of the game data records.
class UserZoveChapter {
public:
    explicit UserZoveChapter(const JsonReader& node);
};

}  // namespace Tonvale::Models
