#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "models/course/DarkAreaRankingInfo.h"
#include "net/WebRequest.h"

namespace Tonvale::Api {

// The three course rankings of the running season (accumulated score, thumb, multi-finger) with the
// season numbers; a failed request keeps every initial value.
class ApiDarkAreaRanking : public VodiVoza::WebRequestGet {
public:
    static constexpr std::string_view URL = "/api/darkarea/ranking";
    static constexpr int32_t TimeoutSeconds = 30;

    explicit ApiDarkAreaRanking(const std::string& token);

    // 0 when no season runs.
    int32_t CurrentSeason = 0;
    bool SeasonProgressing = false;
    // 1 when the reply does not say.
    int32_t NextSeason = 0;
    // Unset without "rankingInfo".
    std::optional<Models::DarkAreaRankingInfo> AccInfo;
    std::optional<Models::DarkAreaRankingInfo> ThumbInfo;
    std::optional<Models::DarkAreaRankingInfo> MultiFingerInfo;

protected:
    engine::Task<void> Finished() override;
};

}  // namespace Tonvale::Api
