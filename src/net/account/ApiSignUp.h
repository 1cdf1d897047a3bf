#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "net/WebRequest.h"

namespace Tonvale::Api {

// Makes an account with an id and password; the reply's token is the new account's. Sent without a token.
class ApiSignUp : public VodiVoza::WebRequestPost {
public:
    static constexpr std::string_view URL = "/api/auth/signup";
    static constexpr int32_t TimeoutSeconds = 10;

    ApiSignUp(const std::string& id, const std::string& password);

    // None until a successful reply.
    std::optional<std::string> Token;

protected:
    engine::Task<void> Finished() override;
};

}  // namespace Tonvale::Api
