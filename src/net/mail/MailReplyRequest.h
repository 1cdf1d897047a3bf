#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "models/notices/Mail.h"
#include "net/WebRequest.h"

namespace Tonvale::Api {

// A POST about one mail whose reply holds that mail in its new state.
class MailReplyRequest : public VodiVoza::WebRequestPost {
public:
    static constexpr int32_t TimeoutSeconds = 30;

    // `url`: a path with {0} for the mail's id.
    MailReplyRequest(std::string_view url, int64_t pk, const std::string& token);

    // None until a successful reply.
    std::shared_ptr<Models::Mail> Mail;

protected:
    engine::Task<void> Finished() override;
};

}  // namespace Tonvale::Api
