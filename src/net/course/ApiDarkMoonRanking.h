#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "models/course/RankingDarkMoon.h"
#include "net/WebRequest.h"

namespace Tonvale::Api {

// The dark-moon ranking of one finger mode: the top list in the server's order and the player's own row
// and standing.
class ApiDarkMoonRanking : public VodiVoza::WebRequestGet {
public:
    static constexpr std::string_view ThumbURL = "/api/darkmoon/thumb/ranking";
    static constexpr std::string_view MultiURL = "/api/darkmoon/multi/ranking";
    static constexpr int32_t TimeoutSeconds = 30;

    ApiDarkMoonRanking(bool isThumb, const std::string& token);

    // Empty also when "topRankings" is not an array.
    std::vector<Models::RankingDarkMoon> RankingDarkMoons;
    // None without "ranking".
    std::shared_ptr<Models::RankingDarkMoon> MyRankingDarkMoon;
    // 0 a rank, 1 a top percentage, -1 no standing.
    int32_t FormatType = -1;
    int32_t Number = 0;

protected:
    engine::Task<void> Finished() override;
};

}  // namespace Tonvale::Api
