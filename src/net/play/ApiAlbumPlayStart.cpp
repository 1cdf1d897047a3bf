/*
 * Sends the album's id under "AlbumPk" and, on success, keeps the public key the reply holds.
 */
#include "net/play/ApiAlbumPlayStart.h"

#include "models/json/JsonReader.h"
#include "net/WebResponse.h"
#include "net/account/AccountReplies.h"

namespace Tonvale::Api {

ApiAlbumPlayStart::ApiAlbumPlayStart(int32_t albumID, const std::string& token)
    : WebRequestPost(ApiUrl(URL), token, TimeoutSeconds, false) {
    ShowsLoading = true;
    AddField("AlbumPk", albumID);
}

engine::Task<void> ApiAlbumPlayStart::Finished() {
    if (!Response->IsSucceed) co_return;
    // A succeeded reply without a key gives an empty string, not an unset value.
    PublicKey = Response->Data().TextOrEmpty("publicKey");
}

}  // namespace Tonvale::Api
