#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "net/WebRequest.h"

namespace Tonvale::Api {

// Stand-in until the events feature lands: what the refresh of User sends. The ranking of the
// competing teams, which its handler applies to the current User; the reply's data comes compressed.
class ApiTeamCompetitionEventMoreRanking : public VodiVoza::WebRequestGet {
public:
    static constexpr std::string_view URL = "/api/teamCompetitionEvent/moreRanking";
    static constexpr int32_t TimeoutSeconds = 30;

    explicit ApiTeamCompetitionEventMoreRanking(const std::string& token);

protected:
    engine::Task<void> Finished() override;
};

}  // namespace Tonvale::Api
