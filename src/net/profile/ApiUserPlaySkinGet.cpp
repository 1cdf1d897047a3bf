/*
 * Fetches the signed-in player's presets and publishes them from a successful reply as one
 * immutable shared list.
 */
#include "net/profile/ApiUserPlaySkinGet.h"

#include "models/items/UserPlaySkin.h"
#include "models/json/JsonReader.h"
#include "net/WebResponse.h"
#include "net/account/AccountReplies.h"

namespace Tonvale::Api {

ApiUserPlaySkinGet::ApiUserPlaySkinGet(const std::string& token) : WebRequestGet(ApiUrl(URL), token, TimeoutSeconds, false) {}

engine::Task<void> ApiUserPlaySkinGet::Finished() {
    if (!Response->IsSucceed) co_return;
    // The list is built whole before the assignment, so a record that cannot be read leaves the
    // field as it was.
    UserPlaySkins = std::make_shared<const std::vector<Models::UserPlaySkin>>(
        Response->Data().Records<Models::UserPlaySkin>("userPlaySkins"));
}

}  // namespace Tonvale::Api
