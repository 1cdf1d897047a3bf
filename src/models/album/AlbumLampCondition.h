#pragma once

#include <cstdint>

namespace Tonvale::Models {

class JsonReader;

// An album lamp condition. Stored whole; its fields come with the rest of the game data records.
class AlbumLampCondition {
public:
    explicit AlbumLampCondition(const JsonReader& node);
};

}  // namespace Tonvale::Models
