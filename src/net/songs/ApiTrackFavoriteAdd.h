#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "net/WebRequest.h"

namespace Tonvale::Api {

// Marks a track as a favourite. The reply carries
// nothing to read; the caller looks at its success only.
class ApiTrackFavoriteAdd : public VodiVoza::WebRequestPost {
public:
    static constexpr std::string_view URL = "/api/userfavorite/{0}/add";
    static constexpr int32_t TimeoutSeconds = 30;

    ApiTrackFavoriteAdd(int64_t trackID, const std::string& token);

protected:
    engine::Task<void> Finished() override { co_return; }
};

}  // namespace Tonvale::Api
