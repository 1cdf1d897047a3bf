#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "net/WebRequest.h"

namespace Tonvale::Api {

// Stand-in until the events feature lands: what the refresh of User sends. The information of the
// competition of teams, which its handler applies to the current User.
class ApiTeamCompetitionEvent : public VodiVoza::WebRequestGet {
public:
    static constexpr std::string_view URL = "/api/teamCompetitionEvent";
    static constexpr int32_t TimeoutSeconds = 30;

    explicit ApiTeamCompetitionEvent(const std::string& token);

protected:
    engine::Task<void> Finished() override;
};

}  // namespace Tonvale::Api
