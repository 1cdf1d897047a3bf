#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "net/WebRequest.h"

namespace Tonvale::Api {

// Gives the signed-in account an id and password of its own.
class ApiLinkToAccount : public VodiVoza::WebRequestPost {
public:
    static constexpr std::string_view URL = "/api/user/link/local";
    static constexpr int32_t TimeoutSeconds = 30;

    ApiLinkToAccount(const std::string& id, const std::string& password, const std::string& token);

protected:
    engine::Task<void> Finished() override;
};

}  // namespace Tonvale::Api
