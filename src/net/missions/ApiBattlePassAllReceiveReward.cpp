/*
 * Claims a whole battle pass at once and keeps the claim records on the request, writing nothing
 * into User here.
 */
#include "net/missions/ApiBattlePassAllReceiveReward.h"

#include <memory>
#include <vector>

#include "engine/base/Format.h"
#include "models/json/JsonReader.h"
#include "models/missions/UserBattlePassRewardItem.h"
#include "net/WebResponse.h"
#include "net/account/AccountReplies.h"

namespace Tonvale::Api {

ApiBattlePassAllReceiveReward::ApiBattlePassAllReceiveReward(int64_t bttlePassID, const std::string& token)
    : WebRequestPost(ApiUrl(engine::Format(URL, bttlePassID)), token, TimeoutSeconds, false) {}

engine::Task<void> ApiBattlePassAllReceiveReward::Finished() {
    if (!Response->IsSucceed) co_return;
    // A successful reply always sets the pointer, even for an empty list, so callers can tell null
    // (no success yet) from empty (success without records).
    UserBattlePassRewardItems = std::make_shared<const std::vector<Models::UserBattlePassRewardItem>>(
        Response->Data().OptionalRecords<Models::UserBattlePassRewardItem>("userBattlePassRewardItems"));
}

}  // namespace Tonvale::Api
