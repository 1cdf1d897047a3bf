/*
 * Fetches the item catalogue and holds it as one shared, read-only list.
 */
#include "net/items/ApiItemGetList.h"

#include "models/items/Item.h"
#include "models/json/JsonReader.h"
#include "net/WebResponse.h"
#include "net/account/AccountReplies.h"

namespace Tonvale::Api {

ApiItemGetList::ApiItemGetList(const std::string& token) : WebRequestGet(ApiUrl(URL), token, TimeoutSeconds, false) {}

engine::Task<void> ApiItemGetList::Finished() {
    if (!Response->IsSucceed) co_return;
    // The list is built in full before the assignment, so a read that throws leaves Items as it
    // was.
    Items = std::make_shared<const std::vector<Models::Item>>(Response->Data().Records<Models::Item>("items"));
}

}  // namespace Tonvale::Api
