/*
 * Posts for one event's live information and keeps it, with the changed holdings, in this request.
 * Both parts are read before either field is set, so a read that throws leaves the two fields as
 * they were.
 */
#include "net/events/ApiAllPlayerCoopPointGatheringEvent.h"

#include "engine/base/Format.h"
#include "models/events/AllPlayerCoopPointGatheringEventInfo.h"
#include "models/json/JsonReader.h"
#include "net/WebResponse.h"
#include "net/account/AccountReplies.h"

namespace Tonvale::Api {

ApiAllPlayerCoopPointGatheringEvent::ApiAllPlayerCoopPointGatheringEvent(int32_t eventID, const std::string& token)
    : WebRequestPost(ApiUrl(engine::Format(URL, eventID)), token, TimeoutSeconds, false) {}

engine::Task<void> ApiAllPlayerCoopPointGatheringEvent::Finished() {
    if (!Response->IsSucceed) co_return;
    const Models::JsonReader data = Response->Data();
    auto info = std::make_shared<Models::AllPlayerCoopPointGatheringEventInfo>(data);
    UpdatedUserItems = data.OptionalRecords<Models::UpdatedUserItem>("updatedUserItems");
    // Set last: once this is non-null, the item list has been read too.
    AllPlayerCoopPointGatheringEventInfo = std::move(info);
}

}  // namespace Tonvale::Api
