#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "models/notices/Mail.h"
#include "net/WebRequest.h"

namespace Tonvale::Api {

// Every mail of the player's mailbox.
class ApiMailBoxGet : public VodiVoza::WebRequestGet {
public:
    static constexpr std::string_view URL = "/api/mailbox";
    static constexpr int32_t TimeoutSeconds = 30;

    explicit ApiMailBoxGet(const std::string& token);

    // In reply order; empty until a successful reply.
    std::vector<Models::Mail> Mails;

protected:
    engine::Task<void> Finished() override;
};

}  // namespace Tonvale::Api
