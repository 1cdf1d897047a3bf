#pragma once

#include <cstdint>

namespace Tonvale::Models {

class JsonReader;

// An album play constraint. Stored whole; its fields come with the rest of the game data records.
class AlbumPlayConstraint {
public:
    explicit AlbumPlayConstraint(const JsonReader& node);
};

}  // namespace Tonvale::Models
