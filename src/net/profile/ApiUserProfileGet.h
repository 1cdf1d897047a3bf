#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "net/WebRequest.h"

namespace Tonvale::Models {
class UserProfile;
}

namespace Tonvale::Api {

// The profile of a player by id.
class ApiUserProfileGet : public VodiVoza::WebRequestGet {
public:
    // {0}: the player's id.
    static constexpr std::string_view URL = "/api/user/profile/{0}";
    static constexpr int32_t TimeoutSeconds = 30;

    ApiUserProfileGet(int64_t userID, const std::string& token);

    // None until a successful reply.
    std::shared_ptr<Models::UserProfile> UserProfile;

protected:
    engine::Task<void> Finished() override;
};

}  // namespace Tonvale::Api
