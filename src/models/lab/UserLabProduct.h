#pragma once

#include <cstdint>

namespace Tonvale::Models {

class JsonReader;

// The player's lab product record.
class UserLabProduct {
public:
    explicit UserLabProduct(const JsonReader& node);

    int64_t UserLabProductID = 0;
    int64_t LabProductID = 0;
};

}  // namespace Tonvale::Models
