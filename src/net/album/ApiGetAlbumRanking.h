#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "models/album/AlbumRanking.h"
#include "net/WebRequest.h"

namespace Tonvale::Api {

// One album's season and all-time rankings: a top list and the list around the player for each, with
// the player's index and the rank of the first row of each "my" list (zero-based).
class ApiGetAlbumRanking : public VodiVoza::WebRequestGet {
public:
    static constexpr std::string_view URL = "/api/album/ranking/{0}";
    static constexpr int32_t TimeoutSeconds = 30;

    ApiGetAlbumRanking(int32_t albumID, const std::string& token);

    // Filled only by a successful reply; a list key that is absent or no array gives an empty list.
    std::vector<Models::AlbumRanking> TopLegacyRankings;
    std::vector<Models::AlbumRanking> TopSeasonRankings;
    std::vector<Models::AlbumRanking> MyLegacyRankings;
    std::vector<Models::AlbumRanking> MySeasonRankings;
    int32_t MyLegacyRankingIndex = 0;
    int32_t StartIndexLegacy = 0;
    int32_t MySeasonRankingIndex = 0;
    int32_t StartIndexSeason = 0;

protected:
    engine::Task<void> Finished() override;
};

}  // namespace Tonvale::Api
