#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "net/mail/MailReplyRequest.h"

namespace Tonvale::Api {

// Claims the rewards of one mail; the reply holds the mail after the claim.
class ApiReceiveMailReward : public MailReplyRequest {
public:
    // {0}: the mail's id.
    static constexpr std::string_view URL = "/api/mailbox/{0}/receive/reward";

    ApiReceiveMailReward(int64_t pk, const std::string& token) : MailReplyRequest(URL, pk, token) {}
};

}  // namespace Tonvale::Api
