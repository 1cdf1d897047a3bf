#pragma once

#include <cstdint>

namespace Tonvale {

// The state of a player card in a friend room.
enum class PlayWithFriendProgressState : int32_t {
    SELECTING_TRACK = 0,
    SET_OPTION = 1,
    READY = 2,
};

}  // namespace Tonvale
