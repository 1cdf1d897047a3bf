/*
 * Posts to one mission's path, then keeps the reply's mission under research and writes it to the
 * profile.
 */
#include "net/lab/ApiLabMissionResearch.h"

#include "engine/base/Format.h"
#include "net/WebResponse.h"
#include "net/account/AccountReplies.h"
#include "net/lab/LabReplies.h"

namespace Tonvale::Api {

ApiLabMissionResearch::ApiLabMissionResearch(int64_t id, const std::string& token)
    : WebRequestPost(ApiUrl(engine::Format(URL, id)), token, TimeoutSeconds, false) {}

engine::Task<void> ApiLabMissionResearch::Finished() {
    if (!Response->IsSucceed) co_return;
    // Only the mission id is asked for, so Apply leaves the profile's product id alone.
    const LabReply reply = LabReply::Read(*Response, false, true, false);
    OnResearchLabMissionID = *reply.OnResearchLabMissionID;
    reply.Apply();
}

}  // namespace Tonvale::Api
