/*
 * Fetches the player's stored play decorations as one shared, read-only list.
 */
#include "net/profile/ApiGetUserPlayDeco.h"

#include "models/items/UserStickerInfo.h"
#include "models/json/JsonReader.h"
#include "net/WebResponse.h"
#include "net/account/AccountReplies.h"

namespace Tonvale::Api {

ApiGetUserPlayDeco::ApiGetUserPlayDeco(const std::string& token) : WebRequestGet(ApiUrl(URL), token, TimeoutSeconds, false) {}

engine::Task<void> ApiGetUserPlayDeco::Finished() {
    if (!Response->IsSucceed) co_return;
    // The list is built in full before the pointer is replaced, so a holder of an earlier list
    // keeps it unchanged.
    UserStickerInfoList = std::make_shared<const std::vector<Models::UserStickerInfo>>(
        Response->Data().Records<Models::UserStickerInfo>("userPlayDecos"));
}

}  // namespace Tonvale::Api
