#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "net/WebRequest.h"

namespace Tonvale {
enum class LoginSocialPlatform : int32_t;
}

namespace Tonvale::Api {

// Signs in through a social platform with the secret that LoginHelper obtained. Sent without a token.
class ApiGetTokenSocial : public VodiVoza::WebRequestPost {
public:
    static constexpr std::string_view URL = "/api/auth/social/login/";
    static constexpr int32_t TimeoutSeconds = 10;

    ApiGetTokenSocial(LoginSocialPlatform loginSocialPlatform, const std::string& secret);

    // None until a successful reply.
    std::optional<std::string> Token;

protected:
    engine::Task<void> Finished() override;
};

}  // namespace Tonvale::Api
