#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "models/catalogue/Ranking.h"
#include "net/WebRequest.h"

namespace Tonvale::Api {

// The top list of one chart alone.
class ApiGetPlayListRankingTop : public VodiVoza::WebRequestGet {
public:
    static constexpr std::string_view URL = "/api/ranking/{0}/{1}/top";
    static constexpr int32_t TimeoutSeconds = 30;

    ApiGetPlayListRankingTop(int64_t mapID, bool isLunatic, const std::string& token);

    std::vector<Models::Ranking> Rankings;

protected:
    engine::Task<void> Finished() override;
};

}  // namespace Tonvale::Api
