/*
 * Fetches the packs for the offline export and, on success only, replaces Packs with the records
 * ReplyRecords reads under "packs"; a failed reply leaves it as it was.
 */
#include "net/developer/ApiPackGetListForOffline.h"

#include "models/catalogue/Pack.h"
#include "net/ReplyRecords.h"
#include "net/WebResponse.h"
#include "net/account/AccountReplies.h"

namespace Tonvale::Api {

ApiPackGetListForOffline::ApiPackGetListForOffline(const std::string& token) : WebRequestGet(ApiUrl(URL), token, TimeoutSeconds, false) {}

engine::Task<void> ApiPackGetListForOffline::Finished() {
    if (!Response->IsSucceed) co_return;
    Packs = ReplyRecords<Models::Pack>(*Response, "packs");
}

}  // namespace Tonvale::Api
