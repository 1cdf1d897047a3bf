#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "net/WebRequest.h"

namespace Tonvale::Api {

// Chooses which astral rating, thumb or multi-finger, the player's profile shows to others.
class ApiUserProfilePublicrangeChage : public VodiVoza::WebRequestPost {
public:
    static constexpr std::string_view URL = "/api/user/profile/publicrange/change";
    static constexpr int32_t TimeoutSeconds = 30;

    ApiUserProfilePublicrangeChage(bool isThumb, const std::string& token);

protected:
    engine::Task<void> Finished() override { co_return; }
};

}  // namespace Tonvale::Api
