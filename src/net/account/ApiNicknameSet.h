#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "net/WebRequest.h"
#include "net/account/VersionState.h"

namespace Tonvale::Api {

// Sets the signed-in account's nickname; the reply's account updates the current User's link flags.
class ApiNicknameSet : public VodiVoza::WebRequestPost {
public:
    static constexpr std::string_view URL = "/api/user/profile/update/nickname";
    static constexpr int32_t TimeoutSeconds = 30;

    ApiNicknameSet(const std::string& nickname, const std::string& token);

    int64_t UserID = 0;
    std::string UserAccount;
    uint8_t Permission = 0;
    // Never written.
    std::string NickName;
    int32_t UserState = 0;
    // Never written.
    Api::VersionState VersionState = Api::VersionState::NEED_UPDATE;

protected:
    engine::Task<void> Finished() override;
};

}  // namespace Tonvale::Api
