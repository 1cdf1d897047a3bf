/*
 * Fetches the mission catalogue with one GET and keeps it on the request.
 */
#include "net/missions/ApiMissionListGet.h"

#include "models/missions/Mission.h"
#include "net/ReplyRecords.h"
#include "net/WebResponse.h"
#include "net/account/AccountReplies.h"

namespace Tonvale::Api {

ApiMissionListGet::ApiMissionListGet(const std::string& token) : WebRequestGet(ApiUrl(URL), token, TimeoutSeconds, false) {}

engine::Task<void> ApiMissionListGet::Finished() {
    if (!Response->IsSucceed) co_return;
    // A failed reply never gets here, so Missions then keeps its earlier value.
    Missions = ReplyRecords<Models::Mission>(*Response, "missions");
}

}  // namespace Tonvale::Api
