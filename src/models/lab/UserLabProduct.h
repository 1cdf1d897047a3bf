#pragma once

#include <cstdint>

namespace Tonvale::Models {

class JsonReader;

// A lab product the player owns, after reporting or buying it. Nothing writes its fields after
// construction.
class UserLabProduct {
public:
    explicit UserLabProduct(const JsonReader& node);

    int64_t UserLabProductID = 0;
    int64_t UserID = 0;
    int64_t LabProductID = 0;
};

}  // namespace Tonvale::Models
