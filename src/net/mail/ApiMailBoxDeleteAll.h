#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "net/WebRequest.h"

namespace Tonvale::Api {

// Asks the server to delete the mails it counts as read.
class ApiMailBoxDeleteAll : public VodiVoza::WebRequestPost {
public:
    static constexpr std::string_view URL = "/api/mailbox/all/delete";
    static constexpr int32_t TimeoutSeconds = 30;

    explicit ApiMailBoxDeleteAll(const std::string& token);

protected:
    engine::Task<void> Finished() override { co_return; }
};

}  // namespace Tonvale::Api
