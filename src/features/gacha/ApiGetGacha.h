#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "net/User.h"
#include "net/WebRequest.h"

namespace Tonvale::Api {

// Stand-in until the gacha feature lands: what the refresh of User reads. The lotteries with their grades,
// items, bonuses, accumulations and step-ups, and the player's draws.
class ApiGetGacha : public VodiVoza::WebRequestGet {
public:
    static constexpr std::string_view URL = "/api/gacha";
    static constexpr int32_t TimeoutSeconds = 30;

    explicit ApiGetGacha(const std::string& token);

    // In reply order; none until a successful reply.
    Collection<Models::Gacha> Gachas;
    Collection<Models::GachaGradePercentage> GachaGradePercentages;
    Collection<Models::GachaItem> GachaItems;
    Collection<Models::GachaBonusItem> GachaBonusItems;
    Collection<Models::GachaAccumulativeItem> GachaAccumulativeItems;
    Collection<Models::GachaStepUp> GachaStepUps;
    Collection<Models::UserGacha> UserGachas;
    Collection<Models::UserGachaAccumulativeItem> UserGachaAccumulativeItems;

protected:
    engine::Task<void> Finished() override;
};

}  // namespace Tonvale::Api
