#pragma once

#include <cstdint>

namespace Tonvale::Models {

class JsonReader;

// A lottery definition. Stored whole; its fields come with the rest of the game data records.
class Gacha {
public:
    explicit Gacha(const JsonReader& node);
};

}  // namespace Tonvale::Models
