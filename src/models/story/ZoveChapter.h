#pragma once

#include <cstdint>

namespace Tonvale::Models {

class JsonReader;

// A story-mode chapter. Stored whole; its fields come with the rest of the game data records.
class ZoveChapter {
public:
    explicit ZoveChapter(const JsonReader& node);
};

}  // namespace Tonvale::Models
