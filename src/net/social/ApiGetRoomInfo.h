#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "net/WebRequest.h"

namespace Tonvale::Api {

// The socket channel a room lives on.
class ApiGetRoomInfo : public VodiVoza::WebRequestGet {
public:
    static constexpr std::string_view URL = "/api/room/{0}";
    static constexpr int32_t TimeoutSeconds = 30;

    ApiGetRoomInfo(int32_t roomID, const std::string& token);

    // Read only from a successful reply.
    int32_t ChannelID = 0;

protected:
    engine::Task<void> Finished() override;
};

}  // namespace Tonvale::Api
