#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "net/WebRequest.h"

namespace Tonvale::Api {

// Gives the signed-in test account `amount` of an item. Test-server builds
// only; the reply carries nothing to read.
class ApiUserItemCreate : public VodiVoza::WebRequestPost {
public:
    static constexpr std::string_view URL = "/api/useritem/create/{0}";
    static constexpr int32_t TimeoutSeconds = 30;

    ApiUserItemCreate(int64_t itemID, int32_t amount, const std::string& token);

protected:
    engine::Task<void> Finished() override { co_return; }
};

}  // namespace Tonvale::Api
