#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "net/WebRequest.h"

namespace Tonvale::Api {

// The player's missions, which reach User through the reply's common "usermissions" key; the request
// itself reads nothing.
class ApiUserMissionListGet : public VodiVoza::WebRequestGet {
public:
    static constexpr std::string_view URL = "/api/usermission";
    static constexpr int32_t TimeoutSeconds = 30;

    explicit ApiUserMissionListGet(const std::string& token);

protected:
    engine::Task<void> Finished() override { co_return; }
};

}  // namespace Tonvale::Api
