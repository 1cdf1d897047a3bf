#pragma once

#include <cstdint>

namespace Tonvale::Models {

class JsonReader;

// The player's accumulative lottery record. Stored whole; its fields come with the rest of the game data records.
class UserGachaAccumulativeItem {
public:
    explicit UserGachaAccumulativeItem(const JsonReader& node);
};

}  // namespace Tonvale::Models
