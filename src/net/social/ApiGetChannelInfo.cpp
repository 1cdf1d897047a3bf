/*
 * Looks a channel up by id and keeps the address and port that a successful reply gives for it.
 */
#include "net/social/ApiGetChannelInfo.h"

#include "engine/base/Format.h"
#include "models/json/JsonReader.h"
#include "net/WebResponse.h"
#include "net/account/AccountReplies.h"

namespace Tonvale::Api {

ApiGetChannelInfo::ApiGetChannelInfo(int32_t channelID, const std::string& token)
    : WebRequestGet(ApiUrl(engine::Format(URL, channelID)), token, TimeoutSeconds, false) {}

engine::Task<void> ApiGetChannelInfo::Finished() {
    if (!Response->IsSucceed) co_return;
    const Models::JsonReader data = Response->Data();
    // Both values are read before either is stored, so an unreadable port does not leave a new
    // address beside an old port.
    std::string address = data.Text("ipAddress");
    const int32_t port = data.Int("port");
    IPAddress = std::move(address);
    Port = port;
}

}  // namespace Tonvale::Api
