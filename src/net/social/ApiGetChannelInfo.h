#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "net/WebRequest.h"

namespace Tonvale::Api {

// The address of a socket channel.
class ApiGetChannelInfo : public VodiVoza::WebRequestGet {
public:
    static constexpr std::string_view URL = "/api/channel/{0}";
    static constexpr int32_t TimeoutSeconds = 30;

    ApiGetChannelInfo(int32_t channelID, const std::string& token);

    // Read only from a successful reply.
    std::string IPAddress;
    int32_t Port = 0;

protected:
    engine::Task<void> Finished() override;
};

}  // namespace Tonvale::Api
