/*
 * Gives the delete path to ApiFriendRequestPost, which builds the post and its form field.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "net/social/ApiFriendRequestPost.h"

namespace Tonvale::Api {

// Ends a friendship.
class ApiFriendDelete : public ApiFriendRequestPost {
public:
    static constexpr std::string_view URL = "/api/friend/delete";

    // Takes the internal user id, not the UID that ApiFriendSearchUID looks up.
    ApiFriendDelete(int64_t friendUserID, const std::string& token) : ApiFriendRequestPost(URL, friendUserID, token) {}
};

}  // namespace Tonvale::Api
