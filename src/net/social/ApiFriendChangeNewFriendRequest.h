#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "net/WebRequest.h"

namespace Tonvale::Api {

// Tells the server that the player has seen his new friend requests. It reads nothing itself: the
// flag follows the "newFriendRequest" key that every reply's envelope may carry.
class ApiFriendChangeNewFriendRequest : public VodiVoza::WebRequestPost {
public:
    static constexpr std::string_view URL = "/api/friend/change/newfriendrequest";
    static constexpr int32_t TimeoutSeconds = 30;

    explicit ApiFriendChangeNewFriendRequest(const std::string& token);

protected:
    engine::Task<void> Finished() override { co_return; }
};

}  // namespace Tonvale::Api
