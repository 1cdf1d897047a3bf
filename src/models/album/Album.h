#pragma once

#include <cstdint>

namespace Tonvale::Models {

class JsonReader;

// A challenge album. Stored whole; its fields come with the rest of the game data records.
class Album {
public:
    explicit Album(const JsonReader& node);
};

}  // namespace Tonvale::Models
