#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "net/WebRequest.h"

namespace Tonvale::Api {

// The family of the friend-request answers (send, accept, reject, delete): one form field,
// "friendUserPk", the other player's user id in decimal, whole at 64 bits. No data of the reply is read;
// the caller looks at Response->IsSucceed and Response->Message.
class ApiFriendRequestPost : public VodiVoza::WebRequestPost {
public:
    static constexpr int32_t TimeoutSeconds = 30;

protected:
    ApiFriendRequestPost(std::string_view path, int64_t friendUserID, const std::string& token);

    engine::Task<void> Finished() override { co_return; }
};

}  // namespace Tonvale::Api
