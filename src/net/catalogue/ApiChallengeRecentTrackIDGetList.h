#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "net/WebRequest.h"

namespace Tonvale::Api {

// The ids of the tracks the player played last, at most `count`. The reply's whole body is the JSON
// array of ids, without the envelope.
class ApiChallengeRecentTrackIDGetList : public VodiVoza::WebRequestGet {
public:
    static constexpr std::string_view URL = "/api/track/recent";
    static constexpr int32_t TimeoutSeconds = 30;

    ApiChallengeRecentTrackIDGetList(const std::string& token, int32_t count);

    // In reply order; none until a successful reply.
    std::shared_ptr<const std::vector<int64_t>> TrackIDs;

protected:
    engine::Task<void> Finished() override;
};

}  // namespace Tonvale::Api
