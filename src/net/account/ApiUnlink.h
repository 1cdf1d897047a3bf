#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "net/WebRequest.h"

namespace Tonvale {
enum class LoginSocialPlatform : int32_t;
}

namespace Tonvale::Api {

// Unlinks a sign-in platform from the signed-in account. The reply may carry a new token, which is
// stored for the next start.
class ApiUnlink : public VodiVoza::WebRequestPost {
public:
    // {0}: the platform's lower-case name.
    static constexpr std::string_view URL = "/api/user/unlink/{0}";
    static constexpr int32_t TimeoutSeconds = 30;

    ApiUnlink(LoginSocialPlatform loginSocialPlatform, const std::string& token);

    Tonvale::LoginSocialPlatform loginSocialPlatform;

protected:
    engine::Task<void> Finished() override;
};

}  // namespace Tonvale::Api
