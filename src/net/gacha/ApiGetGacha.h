#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "net/User.h"
#include "net/WebRequest.h"

namespace Tonvale::Api {

// The lottery catalogue and the player's lottery counters.
class ApiGetGacha : public VodiVoza::WebRequestGet {
public:
    static constexpr std::string_view URL = "/api/gacha";
    static constexpr int32_t TimeoutSeconds = 30;

    explicit ApiGetGacha(const std::string& token);

    // In reply order, each empty when its key is absent or no array; none until a successful reply.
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
