/*
 * Fetches the item list with a GET request and fills Items from the reply's "items" list; a failed
 * reply leaves Items as it was.
 */
#include "features/gacha/ApiItemGetList.h"

#include "models/items/Item.h"
#include "net/ReplyRecords.h"
#include "net/WebResponse.h"
#include "net/account/AccountReplies.h"

namespace Tonvale::Api {

ApiItemGetList::ApiItemGetList(const std::string& token) : WebRequestGet(ApiUrl(URL), token, TimeoutSeconds, false) {}

engine::Task<void> ApiItemGetList::Finished() {
    if (!Response->IsSucceed) co_return;
    Items = ReplyRecords<Models::Item>(*Response, "items");
}

}  // namespace Tonvale::Api
