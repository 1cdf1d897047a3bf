#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "net/User.h"
#include "net/WebRequest.h"

namespace Tonvale::Api {

// Receives every pending reward of one battle pass. The claim records are the request's; the caller
// stores them (after working out what they newly grant), and the sign-in leaves them to the initial
// information that follows.
class ApiBattlePassAllReceiveReward : public VodiVoza::WebRequestPost {
public:
    // {0}: the battle pass's id.
    static constexpr std::string_view URL = "/api/battlepass/all/{0}/receive/reward";
    static constexpr int32_t TimeoutSeconds = 30;

    ApiBattlePassAllReceiveReward(int64_t bttlePassID, const std::string& token);

    // "userBattlePassRewardItems" in reply order, empty when the key is absent or not a list; none
    // until a successful reply.
    Collection<Models::UserBattlePassRewardItem> UserBattlePassRewardItems;

protected:
    engine::Task<void> Finished() override;
};

}  // namespace Tonvale::Api
