#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "net/WebRequest.h"

namespace Tonvale::Api {

// Takes a released item away from the signed-in test account. Test-server
// builds only; the reply carries nothing to read.
class ApiUserItemDelete : public VodiVoza::WebRequestPost {
public:
    static constexpr std::string_view URL = "/api/useritem/delete/{0}";
    static constexpr int32_t TimeoutSeconds = 30;

    ApiUserItemDelete(int64_t itemID, const std::string& token);

protected:
    engine::Task<void> Finished() override { co_return; }
};

}  // namespace Tonvale::Api
