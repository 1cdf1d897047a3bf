#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "net/gacha/GachaDrawRequest.h"

namespace Tonvale::Api {

// One draw of a lottery, paid with its ticket or with its currency.
class ApiGachaDrawOne : public GachaDrawRequest {
public:
    // {0}: the lottery's ID.
    static constexpr std::string_view URL = "/api/gacha/{0}/drawOne";

    ApiGachaDrawOne(int32_t gachaID, bool isTicket, const std::string& token);

    // None until a successful reply.
    std::optional<std::vector<Models::RewardItem>> BonusRewardItemList;

protected:
    void KeepBonusRewardItems(std::vector<Models::RewardItem> bonusRewardItems) override {
        BonusRewardItemList = std::move(bonusRewardItems);
    }
};

}  // namespace Tonvale::Api
