#pragma once

#include <cstdint>

#include "models/account/FriendState.h"

namespace Tonvale::Models {

class JsonReader;

// A friendship between two players. The server's element fills none of it.
class UserFriend {
public:
    explicit UserFriend(const JsonReader& node);

    int32_t ID = 0;
    int32_t UserID = 0;
    int32_t FriendUserID = 0;
    Models::FriendState FriendState = Models::FriendState::NONE;
};

}  // namespace Tonvale::Models
