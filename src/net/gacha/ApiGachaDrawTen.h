#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "net/gacha/GachaDrawRequest.h"

namespace Tonvale::Api {

// Ten draws at once, paid with the lottery's tickets or with its currency.
class ApiGachaDrawTen : public GachaDrawRequest {
public:
    // {0}: the lottery's ID.
    static constexpr std::string_view URL = "/api/gacha/{0}/drawTen";

    ApiGachaDrawTen(int32_t gachaID, bool isTicket, const std::string& token);

    // None until a successful reply.
    std::optional<std::vector<Models::RewardItem>> BonusRewardItems;

protected:
    void KeepBonusRewardItems(std::vector<Models::RewardItem> bonusRewardItems) override {
        BonusRewardItems = std::move(bonusRewardItems);
    }
};

}  // namespace Tonvale::Api
