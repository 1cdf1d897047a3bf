#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "net/User.h"
#include "net/WebRequest.h"

namespace Tonvale::Api {

// The mission catalogue: every daily, weekly and main mission.
class ApiMissionListGet : public VodiVoza::WebRequestGet {
public:
    static constexpr std::string_view URL = "/api/mission";
    static constexpr int32_t TimeoutSeconds = 30;

    explicit ApiMissionListGet(const std::string& token);

    // In reply order; none until a successful reply.
    Collection<Models::Mission> Missions;

protected:
    engine::Task<void> Finished() override;
};

}  // namespace Tonvale::Api
