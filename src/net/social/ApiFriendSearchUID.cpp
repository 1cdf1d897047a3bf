#include "net/social/ApiFriendSearchUID.h"

#include "engine/base/Format.h"
#include "models/account/Friend.h"
#include "models/json/JsonReader.h"
#include "net/WebResponse.h"
#include "net/account/AccountReplies.h"

namespace Tonvale::Api {

ApiFriendSearchUID::ApiFriendSearchUID(int32_t uid, const std::string& token)
    : WebRequestGet(ApiUrl(engine::Format(URL, uid)), token, TimeoutSeconds, false) {}

engine::Task<void> ApiFriendSearchUID::Finished() {
    if (!Response->IsSucceed) co_return;
    const Models::JsonReader data = Response->Data();
    // A null, a missing key or anything but an object: nobody has that UID.
    if (!data.HasObject("searchedUser")) co_return;
    auto found = std::make_shared<Models::Friend>(data.Record<Models::Friend>("searchedUser"));
    SearchFriend = std::move(found);
    IsSearchSuccessed = true;
}

}  // namespace Tonvale::Api
