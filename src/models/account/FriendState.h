#pragma once

#include <cstdint>

namespace Tonvale::Models {

// Where a friendship stands, seen from the player.
enum class FriendState : int32_t {
    NONE = 0,
    RECEIVED = 1,
    REQUEST_SENT = 2,
    REQUESTED = 3,
    REFUSE = 4,
    ME = 99,
};

}  // namespace Tonvale::Models
