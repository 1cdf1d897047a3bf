/*
 * Gives research changes on a lab product one flow: fill the id into the subclass's path, post,
 * then read, keep and apply both ids.
 */
#include "net/lab/LabResearchRequest.h"

#include "engine/base/Format.h"
#include "net/WebResponse.h"
#include "net/account/AccountReplies.h"
#include "net/lab/LabReplies.h"

namespace Tonvale::Api {

// With id 12, "/api/lab/product/{0}/cancelResearch" becomes "/api/lab/product/12/cancelResearch".
LabResearchRequest::LabResearchRequest(std::string_view urlPattern, int64_t id, const std::string& token)
    : WebRequestPost(ApiUrl(engine::Format(urlPattern, id)), token, TimeoutSeconds, false) {}

engine::Task<void> LabResearchRequest::Finished() {
    if (!Response->IsSucceed) co_return;
    // No owned product is read, so Apply skips that update.
    const LabReply reply = LabReply::Read(*Response, true, true, false);
    OnResearchLabProductID = *reply.OnResearchLabProductID;
    OnResearchLabMissionID = *reply.OnResearchLabMissionID;
    reply.Apply();
}

}  // namespace Tonvale::Api
