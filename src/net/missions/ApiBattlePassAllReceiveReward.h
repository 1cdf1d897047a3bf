#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "net/User.h"
#include "net/WebRequest.h"

namespace Tonvale::Api {

// Stand-in until the missions feature lands: what the sign-in sends. Receives every pending reward of
// one battle pass.
class ApiBattlePassAllReceiveReward : public VodiVoza::WebRequestPost {
public:
    // {0}: the battle pass's id.
    static constexpr std::string_view URL = "/api/battlepass/all/{0}/receive/reward";
    static constexpr int32_t TimeoutSeconds = 30;

    ApiBattlePassAllReceiveReward(int64_t bttlePassID, const std::string& token);

    // In reply order; none until a successful reply.
    Collection<Models::UserBattlePassRewardItem> UserBattlePassRewardItems;

protected:
    engine::Task<void> Finished() override;
};

}  // namespace Tonvale::Api
