/*
 * Reads the holding with a GET and stores the "userVeziraDovova" record of a successful reply; a
 * failed reply leaves UserItem as it was.
 */
#include "net/shop/ApiGetVeziraDovova.h"

#include "models/items/UserItem.h"
#include "net/ReplyRecords.h"
#include "net/WebResponse.h"
#include "net/account/AccountReplies.h"

namespace Tonvale::Api {

ApiGetVeziraDovova::ApiGetVeziraDovova(const std::string& token) : WebRequestGet(ApiUrl(URL), token, TimeoutSeconds, false) {}

engine::Task<void> ApiGetVeziraDovova::Finished() {
    if (!Response->IsSucceed) co_return;
    UserItem = ReplyRecord<Models::UserItem>(*Response, "userVeziraDovova");
}

}  // namespace Tonvale::Api
