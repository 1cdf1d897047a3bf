/*
 * Posts a sticker layout to one numbered preset and keeps the preset that the server sends back.
 */
#include "net/profile/ApiUpdateUserPlayDeco.h"

#include "engine/base/Format.h"
#include "models/items/UserStickerInfo.h"
#include "models/json/JsonReader.h"
#include "net/WebResponse.h"
#include "net/account/AccountReplies.h"

namespace Tonvale::Api {

ApiUpdateUserPlayDeco::ApiUpdateUserPlayDeco(const std::string& playSkinInfo, int32_t presetNumber, const std::string& token)
    : WebRequestPost(ApiUrl(engine::Format(URL, presetNumber)), token, TimeoutSeconds, false) {
    // The layout is sent as the text it came in; the preset number travels only in the path, as in
    // /api/userplaydeco/update/2 for preset 2.
    AddFieldText("playDecoPlaceData", playSkinInfo);
}

engine::Task<void> ApiUpdateUserPlayDeco::Finished() {
    if (!Response->IsSucceed) co_return;
    UserStickerInfo = std::make_shared<Models::UserStickerInfo>(
        Response->Data().Record<Models::UserStickerInfo>("userPlayDeco"));
}

}  // namespace Tonvale::Api
