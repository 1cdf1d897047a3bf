#include "net/missions/ApiAchievementGetRawList.h"

#include "models/missions/Achievement.h"
#include "net/ReplyRecords.h"
#include "net/WebResponse.h"
#include "net/account/AccountReplies.h"

namespace Tonvale::Api {

ApiAchievementGetRawList::ApiAchievementGetRawList(const std::string& token) : WebRequestGet(ApiUrl(URL), token, TimeoutSeconds, false) {}

engine::Task<void> ApiAchievementGetRawList::Finished() {
    if (!Response->IsSucceed) co_return;
    Achievements = ReplyRecords<Models::Achievement>(*Response, "achievements");
}

}  // namespace Tonvale::Api
