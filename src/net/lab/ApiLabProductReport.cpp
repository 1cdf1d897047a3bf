/*
 * Posts to a path with the given id, then applies both ids under research and the owned product.
 */
#include "net/lab/ApiLabProductReport.h"

#include "engine/base/Format.h"
#include "net/WebResponse.h"
#include "net/account/AccountReplies.h"
#include "net/lab/LabReplies.h"

namespace Tonvale::Api {

ApiLabProductReport::ApiLabProductReport(int64_t id, const std::string& token)
    : WebRequestPost(ApiUrl(engine::Format(URL, id)), token, TimeoutSeconds, false) {}

engine::Task<void> ApiLabProductReport::Finished() {
    if (!Response->IsSucceed) co_return;
    // All three parts are asked for; the owned product is not kept here and reaches the User
    // through Apply.
    const LabReply reply = LabReply::Read(*Response, true, true, true);
    OnResearchLabProductID = *reply.OnResearchLabProductID;
    OnResearchLabMissionID = *reply.OnResearchLabMissionID;
    reply.Apply();
}

}  // namespace Tonvale::Api
