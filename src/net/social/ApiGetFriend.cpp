/*
 * Fetches the friend list and turns each row of a successful reply into a shared record,
 * publishing the list in one move after all rows have read.
 */
#include "net/social/ApiGetFriend.h"

#include <utility>

#include "models/account/Friend.h"
#include "models/json/JsonReader.h"
#include "net/WebResponse.h"
#include "net/account/AccountReplies.h"

namespace Tonvale::Api {

ApiGetFriend::ApiGetFriend(const std::string& token) : WebRequestGet(ApiUrl(URL), token, TimeoutSeconds, false) {}

engine::Task<void> ApiGetFriend::Finished() {
    // On failure Friends stays unset, which differs from an empty list.
    if (!Response->IsSucceed) co_return;
    const Models::JsonReader data = Response->Data();
    // Anything but an array is no friend yet.
    std::vector<std::shared_ptr<Models::Friend>> friends;
    for (Models::Friend& row : data.OptionalRecords<Models::Friend>("friends"))
        friends.push_back(std::make_shared<Models::Friend>(std::move(row)));
    Friends = std::move(friends);
}

}  // namespace Tonvale::Api
