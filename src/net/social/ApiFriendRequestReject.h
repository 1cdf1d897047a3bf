#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "net/social/ApiFriendRequestPost.h"

namespace Tonvale::Api {

// Rejects the friend request another player sent.
class ApiFriendRequestReject : public ApiFriendRequestPost {
public:
    static constexpr std::string_view URL = "/api/friend/request/reject";

    ApiFriendRequestReject(int64_t friendUserID, const std::string& token) : ApiFriendRequestPost(URL, friendUserID, token) {}
};

}  // namespace Tonvale::Api
