#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "net/WebRequest.h"

namespace Tonvale::Api {

// Records on the server that the player has opened a content.
class ApiContentsOpen : public VodiVoza::WebRequestPost {
public:
    static constexpr std::string_view URL = "/api/user/contents/open";
    static constexpr int32_t TimeoutSeconds = 30;

    ApiContentsOpen(const std::string& contentsKey, const std::string& token);

protected:
    engine::Task<void> Finished() override { co_return; }
};

}  // namespace Tonvale::Api
