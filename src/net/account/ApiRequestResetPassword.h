#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "net/WebRequest.h"

namespace Tonvale::Api {

// Asks the server to mail a password reset for an account; a guest may send it without a token.
class ApiRequestResetPassword : public VodiVoza::WebRequestPost {
public:
    static constexpr std::string_view URL = "/api/auth/request/password/reset";
    static constexpr int32_t TimeoutSeconds = 10;

    ApiRequestResetPassword(const std::string& account, const std::string& email, std::optional<std::string> token);

protected:
    engine::Task<void> Finished() override { co_return; }
};

}  // namespace Tonvale::Api
