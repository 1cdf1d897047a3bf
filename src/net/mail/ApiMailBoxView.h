#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "net/mail/MailReplyRequest.h"

namespace Tonvale::Api {

// Marks one mail viewed; the reply holds the mail in its new state.
class ApiMailBoxView : public MailReplyRequest {
public:
    // {0}: the mail's id.
    static constexpr std::string_view URL = "/api/mailbox/{0}/view";

    ApiMailBoxView(int64_t pk, const std::string& token) : MailReplyRequest(URL, pk, token) {}
};

}  // namespace Tonvale::Api
