/*
 * Looks up the socket channel of one room, whose id fills the URL's {0}.
 */
#include "net/social/ApiGetRoomInfo.h"

#include "engine/base/Format.h"
#include "models/json/JsonReader.h"
#include "net/WebResponse.h"
#include "net/account/AccountReplies.h"

namespace Tonvale::Api {

ApiGetRoomInfo::ApiGetRoomInfo(int32_t roomID, const std::string& token)
    : WebRequestGet(ApiUrl(engine::Format(URL, roomID)), token, TimeoutSeconds, false) {}

engine::Task<void> ApiGetRoomInfo::Finished() {
    // A failed request leaves ChannelID at its initial 0.
    if (!Response->IsSucceed) co_return;
    ChannelID = Response->Data().Int("channelID");
}

}  // namespace Tonvale::Api
