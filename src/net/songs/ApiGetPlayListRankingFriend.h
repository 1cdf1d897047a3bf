#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "models/catalogue/Ranking.h"
#include "net/WebRequest.h"

namespace Tonvale::Api {

// The friends' list of one chart alone; its reply is not read.
class ApiGetPlayListRankingFriend : public VodiVoza::WebRequestGet {
public:
    static constexpr std::string_view URL = "/api/ranking/{0}/{1}/friend";
    static constexpr int32_t TimeoutSeconds = 30;

    ApiGetPlayListRankingFriend(int64_t mapID, bool isLunatic, const std::string& token);

protected:
    engine::Task<void> Finished() override { co_return; }
};

}  // namespace Tonvale::Api
