#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "net/WebRequest.h"

namespace Tonvale::Api {

// The periodic refresh of the account: its product purchases and memberships replace the current User's.
class ApiRefreshUserData : public VodiVoza::WebRequestGet {
public:
    static constexpr std::string_view URL = "/api/refreshUserData";
    static constexpr int32_t TimeoutSeconds = 30;

    explicit ApiRefreshUserData(const std::string& token);

protected:
    engine::Task<void> Finished() override;
};

}  // namespace Tonvale::Api
