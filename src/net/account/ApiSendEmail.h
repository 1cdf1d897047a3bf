#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "net/WebRequest.h"

namespace Tonvale::Api {

// Asks the server to send a verification code to an e-mail address.
class ApiSendEmail : public VodiVoza::WebRequestPost {
public:
    static constexpr std::string_view URL = "/api/user/email/send/code";
    static constexpr int32_t TimeoutSeconds = 30;

    ApiSendEmail(const std::string& email, const std::string& token);

    // When the code stops being accepted, as the server sends it.
    int64_t EmailCodeExpireDate = 0;

protected:
    engine::Task<void> Finished() override;
};

}  // namespace Tonvale::Api
