#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "net/WebRequest.h"

namespace Tonvale::Api {

// Verifies the code sent to the player's e-mail; the reply's account updates the current User,
// e-mail and state included.
class ApiVerifyEmailCode : public VodiVoza::WebRequestPost {
public:
    static constexpr std::string_view URL = "/api/user/email/verify/code";
    static constexpr int32_t TimeoutSeconds = 30;

    ApiVerifyEmailCode(const std::string& emailCode, const std::string& token);

    int64_t UserID = 0;
    std::string UserAccount;
    uint8_t Permission = 0;
    // Never written.
    std::string NickName;
    int32_t UserState = 0;

protected:
    engine::Task<void> Finished() override;
};

}  // namespace Tonvale::Api
