#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "net/social/ApiFriendRequestPost.h"

namespace Tonvale::Api {

// Asks another player to become a friend.
class ApiFriendRequestSend : public ApiFriendRequestPost {
public:
    static constexpr std::string_view URL = "/api/friend/request/send";

    ApiFriendRequestSend(int64_t friendUserID, const std::string& token) : ApiFriendRequestPost(URL, friendUserID, token) {}
};

}  // namespace Tonvale::Api
