/*
 * Fetches the pack list and, on success, stores the records under "packs" in this request only;
 * the current User is not touched here.
 */
#include "net/catalogue/ApiPackGetList.h"

#include "models/catalogue/Pack.h"
#include "net/ReplyRecords.h"
#include "net/WebResponse.h"
#include "net/account/AccountReplies.h"

namespace Tonvale::Api {

ApiPackGetList::ApiPackGetList(const std::string& token) : WebRequestGet(ApiUrl(URL), token, TimeoutSeconds, false) {}

engine::Task<void> ApiPackGetList::Finished() {
    if (!Response->IsSucceed) co_return;
    Packs = ReplyRecords<Models::Pack>(*Response, "packs");
}

}  // namespace Tonvale::Api
