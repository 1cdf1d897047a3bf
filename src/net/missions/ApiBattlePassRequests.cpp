/*
 * Claims one battle-pass reward or buys pass experience. Both put an id in the path and the rest
 * of the order in a form field; only the claim reads its own reply key, and it writes the result
 * straight into User.
 */
#include "net/missions/ApiBattlePassRequests.h"

#include "engine/base/Format.h"
#include "frame/util/Global.h"
#include "models/json/JsonReader.h"
#include "models/missions/UserBattlePassRewardItem.h"
#include "net/User.h"
#include "net/WebResponse.h"
#include "net/account/AccountReplies.h"

namespace Tonvale::Api {

ApiBattlePassSingleReceiveReward::ApiBattlePassSingleReceiveReward(int32_t battlePassRewardItemID, bool isFree,
                                                                   const std::string& token)
    : WebRequestPost(ApiUrl(engine::Format(URL, battlePassRewardItemID)), token, TimeoutSeconds, false) {
    // The path names only the level's record, so this field alone tells the free claim from the
    // royal one on the same id.
    AddField("isFree", isFree ? 1 : 0);
}

engine::Task<void> ApiBattlePassSingleReceiveReward::Finished() {
    if (!Response->IsSucceed) co_return;
    const auto claim = Response->Data().OptionalRecord<Models::UserBattlePassRewardItem>("userBattlePassRewardItem");
    // A success without the record is accepted and leaves the user's claims as they were.
    if (!claim) co_return;
    if (const auto user = Global::User()) user->UpdateUserBattlePassRewardItem(*claim);
}

ApiBattlePassBuyExp::ApiBattlePassBuyExp(int32_t battlePassID, int32_t expAmount, const std::string& token)
    : WebRequestPost(ApiUrl(engine::Format(URL, battlePassID)), token, TimeoutSeconds, false) {
    // Buying 500 experience of pass 3 posts to /api/battlepass/3/buy/exp with this field set to
    // 500.
    AddField("battleEXPAmount", expAmount);
}

}  // namespace Tonvale::Api
