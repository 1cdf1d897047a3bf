#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "net/WebRequest.h"

namespace Tonvale::Api {

// Takes the favourite mark off a track. The reply
// carries nothing to read; the caller looks at its success only.
class ApiTrackFavoriteRemove : public VodiVoza::WebRequestPost {
public:
    static constexpr std::string_view URL = "/api/userfavorite/{0}/remove";
    static constexpr int32_t TimeoutSeconds = 30;

    ApiTrackFavoriteRemove(int64_t trackID, const std::string& token);

protected:
    engine::Task<void> Finished() override { co_return; }
};

}  // namespace Tonvale::Api
