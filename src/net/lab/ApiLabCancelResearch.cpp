/*
 * Handles the reply to a research cancel: both ids under research are read, kept here and then
 * written to the profile.
 */
#include "net/lab/ApiLabCancelResearch.h"

#include "engine/base/Format.h"
#include "net/WebResponse.h"
#include "net/account/AccountReplies.h"
#include "net/lab/LabReplies.h"

namespace Tonvale::Api {

ApiLabCancelResearch::ApiLabCancelResearch(int64_t id, const std::string& token)
    : WebRequestPost(ApiUrl(engine::Format(URL, id)), token, TimeoutSeconds, false) {}

engine::Task<void> ApiLabCancelResearch::Finished() {
    if (!Response->IsSucceed) co_return;
    const LabReply reply = LabReply::Read(*Response, true, true, false);
    // The dereference relies on the matching flag passed to Read being true.
    OnResearchLabProductID = *reply.OnResearchLabProductID;
    OnResearchLabMissionID = *reply.OnResearchLabMissionID;
    reply.Apply();
}

}  // namespace Tonvale::Api
