/*
 * Fetches the maps for the offline export and, on success only, replaces Maps with the records
 * ReplyRecords reads under "maps"; a failed reply leaves it as it was.
 */
#include "net/developer/ApiMapGetListForOffline.h"

#include "models/catalogue/Map.h"
#include "net/ReplyRecords.h"
#include "net/WebResponse.h"
#include "net/account/AccountReplies.h"

namespace Tonvale::Api {

ApiMapGetListForOffline::ApiMapGetListForOffline(const std::string& token) : WebRequestGet(ApiUrl(URL), token, TimeoutSeconds, false) {}

engine::Task<void> ApiMapGetListForOffline::Finished() {
    if (!Response->IsSucceed) co_return;
    Maps = ReplyRecords<Models::Map>(*Response, "maps");
}

}  // namespace Tonvale::Api
