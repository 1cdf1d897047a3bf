#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "models/items/RewardItem.h"
#include "net/WebRequest.h"

namespace Tonvale::Models {
class Achievement;
}

namespace Tonvale::Api {

// Claims the reward of one achievement.
class ApiAchievementRewardGet : public VodiVoza::WebRequestPost {
public:
    // {0}: the achievement's id.
    static constexpr std::string_view URL = "/api/achievement/{0}/receive/reward";
    static constexpr int32_t TimeoutSeconds = 30;

    ApiAchievementRewardGet(int64_t achievementID, const std::string& token);

    // The achievement after the claim; none until a successful reply.
    std::shared_ptr<Models::Achievement> Achievement;
    // That achievement's rewards.
    std::vector<Models::RewardItem> RewardItems;
    int64_t UnreceivedAchievementRewardCount = 0;

protected:
    engine::Task<void> Finished() override;
};

}  // namespace Tonvale::Api
