#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "net/WebRequest.h"

namespace Tonvale::Api {

// Signs in with an id and password; the reply's token is the account's. Sent without a token.
class ApiGetToken : public VodiVoza::WebRequestPost {
public:
    static constexpr std::string_view URL = "/api/auth/login";
    static constexpr int32_t TimeoutSeconds = 10;

    ApiGetToken(const std::string& id, const std::string& password);

    // None until a successful reply.
    std::optional<std::string> Token;

protected:
    engine::Task<void> Finished() override;
};

}  // namespace Tonvale::Api
