#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "models/catalogue/Ranking.h"
#include "net/WebRequest.h"

namespace Tonvale::Api {

// The three leaderboards of one chart, normal or lunatic: the top list, the rows around the player and
// the friends. The request keeps which chart it asked for, so a late reply can be told apart.
class ApiGetPlayListRanking : public VodiVoza::WebRequestGet {
public:
    static constexpr std::string_view URL = "/api/ranking/{0}/{1}";
    static constexpr int32_t TimeoutSeconds = 30;

    ApiGetPlayListRanking(int64_t mapID, bool isLunatic, const std::string& token);

    const int64_t MapID;
    const bool IsLunatic;

    std::vector<Models::Ranking> TopRankings;
    std::vector<Models::Ranking> MyRankings;
    std::vector<Models::Ranking> FriendRankings;
    int64_t MyRankingIndex = -1;
    // The zero-based rank of the first row of MyRankings.
    int32_t StartIndex = 0;
    std::optional<Models::Ranking> MyRanking;

protected:
    engine::Task<void> Finished() override;
};

}  // namespace Tonvale::Api
