/*
 * Claims one achievement's reward and keeps the claimed achievement, its rewards and the count of
 * rewards still waiting.
 */
#include "net/missions/ApiAchievementRewardGet.h"

#include "engine/base/Format.h"
#include "models/json/JsonReader.h"
#include "models/missions/Achievement.h"
#include "net/ReplyRecords.h"
#include "net/WebResponse.h"
#include "net/account/AccountReplies.h"

namespace Tonvale::Api {

ApiAchievementRewardGet::ApiAchievementRewardGet(int64_t achievementID, const std::string& token)
    : WebRequestPost(ApiUrl(engine::Format(URL, achievementID)), token, TimeoutSeconds, false) {}

engine::Task<void> ApiAchievementRewardGet::Finished() {
    if (!Response->IsSucceed) co_return;
    // Held in a local until the count has been read, so the Achievement member is set last.
    auto achievement = ReplyRecord<Models::Achievement>(*Response, "achievement");
    UnreceivedAchievementRewardCount = Response->Data().Count("unreceivedAchievementRewardCount");
    // Copied before the move below, which leaves the local pointer null.
    RewardItems = achievement->RewardItems;
    Achievement = std::move(achievement);
}

}  // namespace Tonvale::Api
