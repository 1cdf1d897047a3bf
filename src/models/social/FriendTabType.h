#pragma once

#include <cstdint>

namespace Tonvale {

// The tabs of the friends popup.
enum class FriendTabType : int32_t {
    FRIEND_LIST = 0,
    FRIEND_REQUESTED_LIST = 1,
    FRIEND_SEARCH_LIST = 2,
    FRIEND_MULTIPLAY_ROOMLIST = 3,
    FRIEND_MAIL = 4,
};

}  // namespace Tonvale
