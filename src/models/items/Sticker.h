#pragma once

#include <cstdint>

namespace Tonvale::Models {

class JsonReader;

// A sticker definition. Stored whole; its fields come with the rest of the game data records.
class Sticker {
public:
    explicit Sticker(const JsonReader& node);
};

}  // namespace Tonvale::Models
