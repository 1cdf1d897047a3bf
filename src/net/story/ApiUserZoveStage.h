#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "net/WebRequest.h"

namespace Tonvale::Api {

// Recalls a story stage with the track picked from its candidates. The caller reloads the story mode.
class ApiUserZoveStage : public VodiVoza::WebRequestPost {
public:
    static constexpr std::string_view URL = "/api/zove/stage/{0}/recall";
    static constexpr int32_t TimeoutSeconds = 30;

    ApiUserZoveStage(int64_t userZoveStageID, int64_t pickedTrackPk, const std::string& token);

protected:
    // The reply's data is not read.
    engine::Task<void> Finished() override { co_return; }
};

}  // namespace Tonvale::Api
