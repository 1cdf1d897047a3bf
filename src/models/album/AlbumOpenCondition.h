#pragma once

#include <cstdint>

namespace Tonvale::Models {

class JsonReader;

// An album opening condition. Stored whole; its fields come with the rest of the game data records.
class AlbumOpenCondition {
public:
    explicit AlbumOpenCondition(const JsonReader& node);
};

}  // namespace Tonvale::Models
