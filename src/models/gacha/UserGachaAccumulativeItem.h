#pragma once

#include <cstdint>

namespace Tonvale::Models {

class JsonReader;

enum class GachaAccumulateiveState : int32_t { NOT_GET = 0, GET = 2 };

// The player's claim of an accumulative lottery reward. The server's element fills none of it.
class UserGachaAccumulativeItem {
public:
    explicit UserGachaAccumulativeItem(const JsonReader& node);

    int32_t ID = 0;
    GachaAccumulateiveState State = GachaAccumulateiveState::NOT_GET;
    int32_t GachaAccumulativeItemID = 0;
};

}  // namespace Tonvale::Models
