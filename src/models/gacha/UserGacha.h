#pragma once

#include <cstdint>

namespace Tonvale::Models {

class JsonReader;

// The player's lottery state.
class UserGacha {
public:
    explicit UserGacha(const JsonReader& node);

    int32_t ID = 0;
};

}  // namespace Tonvale::Models
