#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "net/WebRequest.h"

namespace Tonvale::Api {

// Asks the server to mail the ids of the accounts behind an e-mail address. Sent without a token.
class ApiFindAccountFromEmail : public VodiVoza::WebRequestPost {
public:
    static constexpr std::string_view URL = "/api/auth/request/account";
    static constexpr int32_t TimeoutSeconds = 30;

    explicit ApiFindAccountFromEmail(const std::string& email);

protected:
    engine::Task<void> Finished() override { co_return; }
};

}  // namespace Tonvale::Api
