#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "net/WebRequest.h"

namespace Tonvale::Api {

// Both teams' ranking lists and the player's place, which replace the held ones; the reply's data
// comes gzip-compressed.
class ApiTeamCompetitionEventMoreRanking : public VodiVoza::WebRequestGet {
public:
    static constexpr std::string_view URL = "/api/teamCompetitionEvent/moreRanking";
    static constexpr int32_t TimeoutSeconds = 30;

    explicit ApiTeamCompetitionEventMoreRanking(const std::string& token);

protected:
    engine::Task<void> Finished() override;
};

}  // namespace Tonvale::Api
