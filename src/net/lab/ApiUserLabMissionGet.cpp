/*
 * Fetches the player's lab mission records alone, without the products or the mission catalogue.
 */
#include "net/lab/ApiUserLabMissionGet.h"

#include "models/lab/UserLabMission.h"
#include "net/ReplyRecords.h"
#include "net/WebResponse.h"
#include "net/account/AccountReplies.h"

namespace Tonvale::Api {

ApiUserLabMissionGet::ApiUserLabMissionGet(const std::string& token) : WebRequestGet(ApiUrl(URL), token, TimeoutSeconds, false) {}

engine::Task<void> ApiUserLabMissionGet::Finished() {
    if (!Response->IsSucceed) co_return;
    // Replaces the whole list; after a failed reply the earlier value stays.
    UserLabMissions = ReplyRecords<Models::UserLabMission>(*Response, "userLabMissions");
}

}  // namespace Tonvale::Api
