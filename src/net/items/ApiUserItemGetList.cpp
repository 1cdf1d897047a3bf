/*
 * Fetches the player's holdings, drops the deleted ones and shares the rest as a read-only list.
 */
#include "net/items/ApiUserItemGetList.h"

#include <algorithm>
#include <vector>

#include "models/items/UserItem.h"
#include "models/json/JsonReader.h"
#include "net/WebResponse.h"
#include "net/account/AccountReplies.h"

namespace Tonvale::Api {

ApiUserItemGetList::ApiUserItemGetList(const std::string& token) : WebRequestGet(ApiUrl(URL), token, TimeoutSeconds, true) {}

engine::Task<void> ApiUserItemGetList::Finished() {
    if (!Response->IsSucceed) co_return;
    std::vector<Models::UserItem> holdings = Response->Data().Records<Models::UserItem>("useritems");
    // Filtering happens while the vector is still local, because it is const once shared. The
    // others keep their order; if all are DELETED, the result is an empty list, not a null one.
    std::erase_if(holdings, [](const Models::UserItem& holding) { return holding.State == Models::UserItemState::DELETED; });
    UserItems = std::make_shared<const std::vector<Models::UserItem>>(std::move(holdings));
}

}  // namespace Tonvale::Api
