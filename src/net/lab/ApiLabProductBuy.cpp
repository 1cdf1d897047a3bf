/*
 * Posts to one product's path, then keeps the reply's product id and applies it with the owned
 * product.
 */
#include "net/lab/ApiLabProductBuy.h"

#include "engine/base/Format.h"
#include "net/WebResponse.h"
#include "net/account/AccountReplies.h"
#include "net/lab/LabReplies.h"

namespace Tonvale::Api {

ApiLabProductBuy::ApiLabProductBuy(int64_t id, const std::string& token)
    : WebRequestPost(ApiUrl(engine::Format(URL, id)), token, TimeoutSeconds, false) {}

engine::Task<void> ApiLabProductBuy::Finished() {
    if (!Response->IsSucceed) co_return;
    // The mission id is not asked for, so Apply leaves the profile's one alone.
    const LabReply reply = LabReply::Read(*Response, true, false, true);
    OnResearchLabProductID = *reply.OnResearchLabProductID;
    reply.Apply();
}

}  // namespace Tonvale::Api
