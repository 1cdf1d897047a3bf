#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "net/WebRequest.h"

namespace Tonvale {
enum class LoginSocialPlatform : int32_t;
}

namespace Tonvale::Api {

// Links a social platform to the signed-in account with the secret that LoginHelper obtained.
class ApiLinkToSocial : public VodiVoza::WebRequestPost {
public:
    // {0}: the platform's lower-case name.
    static constexpr std::string_view URL = "/api/user/link/social/{0}";
    static constexpr int32_t TimeoutSeconds = 30;

    ApiLinkToSocial(LoginSocialPlatform loginSocialPlatform, const std::string& secret, const std::string& token);

    Tonvale::LoginSocialPlatform loginSocialPlatform;

protected:
    engine::Task<void> Finished() override;
};

}  // namespace Tonvale::Api
