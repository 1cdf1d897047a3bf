#pragma once

#include <cstdint>

namespace Tonvale::Models {

class JsonReader;

// A lottery prize. Stored whole; its fields come with the rest of the game data records.
class GachaItem {
public:
    explicit GachaItem(const JsonReader& node);
};

}  // namespace Tonvale::Models
