/*
 * Fetches the collection's items from a reply whose body is a bare array, and publishes them as a
 * shared, read-only vector.
 */
#include "net/characters/ApiCollectionItemGetList.h"

#include "models/items/Item.h"
#include "models/json/JsonReader.h"
#include "net/WebResponse.h"
#include "net/account/AccountReplies.h"

namespace Tonvale::Api {

ApiCollectionItemGetList::ApiCollectionItemGetList(const std::string& token) : WebRequestGet(ApiUrl(URL), token, TimeoutSeconds, false) {
    PlainReply = true;
}

engine::Task<void> ApiCollectionItemGetList::Finished() {
    if (!Response->IsSucceed) co_return;
    const Models::JsonReader body = Response->BodyJson();
    // Checked before RecordsOf, so a body of another shape is reported under the name "collection
    // items".
    if (!body.IsArray()) Models::JsonReader::Fail("collection items", "is not an array");
    Items = std::make_shared<const std::vector<Models::Item>>(body.RecordsOf<Models::Item>());
}

}  // namespace Tonvale::Api
