#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "net/User.h"
#include "net/WebRequest.h"

namespace Tonvale::Api {

// The tracks list of the offline export: every track the developers package for an offline start.
class ApiTrackGetListForOffline : public VodiVoza::WebRequestGet {
public:
    static constexpr std::string_view URL = "/api/track/foroffline";
    static constexpr int32_t TimeoutSeconds = 30;

    explicit ApiTrackGetListForOffline(const std::string& token);

    // In reply order; none until a successful reply.
    Collection<Models::Track> Tracks;

protected:
    engine::Task<void> Finished() override;
};

}  // namespace Tonvale::Api
