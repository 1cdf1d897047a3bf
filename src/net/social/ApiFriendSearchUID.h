#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "net/WebRequest.h"

namespace Tonvale::Models {
class Friend;
}

namespace Tonvale::Api {

// Looks a player up by the UID players see (not the internal user id).
class ApiFriendSearchUID : public VodiVoza::WebRequestGet {
public:
    // {0}: the UID in decimal.
    static constexpr std::string_view URL = "/api/friend/search/{0}";
    static constexpr int32_t TimeoutSeconds = 30;

    ApiFriendSearchUID(int32_t uid, const std::string& token);

    // A reply that finds nobody still succeeds, with this false.
    bool IsSearchSuccessed = false;
    // The player found, whose state tells the relation to him; none otherwise.
    std::shared_ptr<Models::Friend> SearchFriend;

protected:
    engine::Task<void> Finished() override;
};

}  // namespace Tonvale::Api
