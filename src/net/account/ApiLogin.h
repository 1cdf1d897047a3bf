#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "net/WebRequest.h"
#include "net/account/VersionState.h"

namespace Tonvale::Api {

// The login check at start-up: the account behind the token, its profile and the verdict on the
// client's version. Its handler writes the account's state, link flags, social ids, profile and e-mail
// into the current User. A reply that does not read is a failed login: nothing is written and the
// response fails, so the sign-in falls back to a guest.
class ApiLogin : public VodiVoza::WebRequestGet {
public:
    static constexpr std::string_view URL = "/api/user/me";
    static constexpr int32_t TimeoutSeconds = 30;

    explicit ApiLogin(const std::string& token);

    int64_t UserID = 0;
    std::string UserAccount;
    uint8_t Permission = 0;
    // Never written.
    std::string NickName;
    int32_t UserState = 0;
    Api::VersionState VersionState = Api::VersionState::NEED_UPDATE;
    // The battle pass whose rewards wait to be received; 0 for none.
    int32_t NeedPostBattlePassRecive = 0;

protected:
    engine::Task<void> Finished() override;
};

}  // namespace Tonvale::Api
