#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "net/social/ApiFriendRequestPost.h"

namespace Tonvale::Api {

// Accepts the friend request another player sent.
class ApiFriendRequestAccept : public ApiFriendRequestPost {
public:
    static constexpr std::string_view URL = "/api/friend/request/accept";

    ApiFriendRequestAccept(int64_t friendUserID, const std::string& token) : ApiFriendRequestPost(URL, friendUserID, token) {}
};

}  // namespace Tonvale::Api
