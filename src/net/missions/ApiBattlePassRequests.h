#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "net/WebRequest.h"

namespace Tonvale::Api {

// The claim of one battle-pass level's rewards and the purchase of pass experience. The server grants
// and prices; the new holdings come back in the reply's changed items, which the request base applies.

// The free reward, or the royal rewards, of one level.
class ApiBattlePassSingleReceiveReward : public VodiVoza::WebRequestPost {
public:
    // {0}: the level's reward record id.
    static constexpr std::string_view URL = "/api/battlepass/single/{0}/receive/reward";
    static constexpr int32_t TimeoutSeconds = 30;

    // "isFree" goes as "1" for the free reward, "0" for the royal ones.
    ApiBattlePassSingleReceiveReward(int32_t battlePassRewardItemID, bool isFree, const std::string& token);

protected:
    // Stores the reply's "userBattlePassRewardItem" in the user's claims; nothing without one.
    engine::Task<void> Finished() override;
};

// Buys `expAmount` experience of one pass.
class ApiBattlePassBuyExp : public VodiVoza::WebRequestPost {
public:
    // {0}: the battle pass's id.
    static constexpr std::string_view URL = "/api/battlepass/{0}/buy/exp";
    static constexpr int32_t TimeoutSeconds = 30;

    ApiBattlePassBuyExp(int32_t battlePassID, int32_t expAmount, const std::string& token);

protected:
    engine::Task<void> Finished() override { co_return; }
};

}  // namespace Tonvale::Api
