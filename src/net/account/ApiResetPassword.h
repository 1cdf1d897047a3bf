#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "net/WebRequest.h"

namespace Tonvale::Api {

// Changes the signed-in account's password; the reply's new token replaces the stored one.
class ApiResetPassword : public VodiVoza::WebRequestPost {
public:
    static constexpr std::string_view URL = "/api/user/password/reset";
    static constexpr int32_t TimeoutSeconds = 30;

    ApiResetPassword(const std::string& oldPw, const std::string& newPw, const std::string& token);

protected:
    engine::Task<void> Finished() override;
};

}  // namespace Tonvale::Api
