/*
 * Fetches the lab's products and missions, and the player's records of both, into four lists. The
 * User is not touched here.
 */
#include "net/lab/ApiLabGet.h"

#include "models/lab/LabMission.h"
#include "models/lab/LabProduct.h"
#include "models/lab/UserLabMission.h"
#include "models/lab/UserLabProduct.h"
#include "net/ReplyRecords.h"
#include "net/WebResponse.h"
#include "net/account/AccountReplies.h"

namespace Tonvale::Api {

ApiLabGet::ApiLabGet(const std::string& token) : WebRequestGet(ApiUrl(URL), token, TimeoutSeconds, false) {}

engine::Task<void> ApiLabGet::Finished() {
    if (!Response->IsSucceed) co_return;
    // The lists are set one at a time in this order, so they form a full set only once Finished
    // has run to its end.
    LabProducts = ReplyRecords<Models::LabProduct>(*Response, "labProducts");
    UserLabProducts = ReplyRecords<Models::UserLabProduct>(*Response, "userLabProducts");
    LabMissions = ReplyRecords<Models::LabMission>(*Response, "labMissions");
    UserLabMissions = ReplyRecords<Models::UserLabMission>(*Response, "userLabMissions");
}

}  // namespace Tonvale::Api
