#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "models/catalogue/Ranking.h"
#include "net/WebRequest.h"

namespace Tonvale::Api {

// The rows around the player on one chart alone.
class ApiGetPlayListRankingMy : public VodiVoza::WebRequestGet {
public:
    static constexpr std::string_view URL = "/api/ranking/{0}/{1}/my";
    static constexpr int32_t TimeoutSeconds = 30;

    ApiGetPlayListRankingMy(int64_t mapID, bool isLunatic, const std::string& token);

    int64_t MyRankingIndex = -1;
    int32_t StartIndex = 0;
    std::optional<Models::Ranking> MyRanking;
    std::vector<Models::Ranking> Rankings;

protected:
    engine::Task<void> Finished() override;
};

}  // namespace Tonvale::Api
