/*
 * Fetches the player's items with a GET request and fills UserItems from "useritems", a key in
 * lower case throughout; a failed reply changes nothing.
 */
#include "features/gacha/ApiUserItemGetList.h"

#include "models/items/UserItem.h"
#include "net/ReplyRecords.h"
#include "net/WebResponse.h"
#include "net/account/AccountReplies.h"

namespace Tonvale::Api {

ApiUserItemGetList::ApiUserItemGetList(const std::string& token) : WebRequestGet(ApiUrl(URL), token, TimeoutSeconds, true) {}

engine::Task<void> ApiUserItemGetList::Finished() {
    if (!Response->IsSucceed) co_return;
    UserItems = ReplyRecords<Models::UserItem>(*Response, "useritems");
}

}  // namespace Tonvale::Api
