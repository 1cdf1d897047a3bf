#pragma once

#include <cstdint>

namespace Tonvale::Models {

class JsonReader;

// A research-lab product. Stored whole; its fields come with the rest of the game data records.
class LabProduct {
public:
    explicit LabProduct(const JsonReader& node);
};

}  // namespace Tonvale::Models
