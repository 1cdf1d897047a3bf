#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "net/User.h"
#include "net/WebRequest.h"

namespace Tonvale::Api {

// The player's research-lab missions; User.UpdateUserLabMissions copies them into the User.
class ApiUserLabMissionGet : public VodiVoza::WebRequestGet {
public:
    static constexpr std::string_view URL = "/api/lab/userlabmission";
    static constexpr int32_t TimeoutSeconds = 30;

    explicit ApiUserLabMissionGet(const std::string& token);

    // In reply order; none until a successful reply.
    Collection<Models::UserLabMission> UserLabMissions;

protected:
    engine::Task<void> Finished() override;
};

}  // namespace Tonvale::Api
