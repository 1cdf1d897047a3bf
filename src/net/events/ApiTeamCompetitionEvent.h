#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "net/WebRequest.h"

namespace Tonvale::Api {

// The player's state in the team competition: team missions, point-reward claims, the top rankings
// and the latest result, which replace the held information (stamped with the time it was stored).
class ApiTeamCompetitionEvent : public VodiVoza::WebRequestGet {
public:
    static constexpr std::string_view URL = "/api/teamCompetitionEvent";
    static constexpr int32_t TimeoutSeconds = 30;

    explicit ApiTeamCompetitionEvent(const std::string& token);

protected:
    engine::Task<void> Finished() override;
};

}  // namespace Tonvale::Api
