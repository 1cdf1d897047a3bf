#pragma once

#include <cstdint>

namespace Tonvale::Models {

class JsonReader;

// A lottery bonus prize. Stored whole; its fields come with the rest of the game data records.
class GachaBonusItem {
public:
    explicit GachaBonusItem(const JsonReader& node);
};

}  // namespace Tonvale::Models
