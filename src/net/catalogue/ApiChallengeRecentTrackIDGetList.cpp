/*
 * Asks for up to `count` recent track ids and turns the bare JSON array into a shared, read-only
 * vector.
 */
#include "net/catalogue/ApiChallengeRecentTrackIDGetList.h"

#include "models/json/JsonReader.h"
#include "net/WebResponse.h"
#include "net/account/AccountReplies.h"

namespace Tonvale::Api {

ApiChallengeRecentTrackIDGetList::ApiChallengeRecentTrackIDGetList(const std::string& token, int32_t count)
    : WebRequestGet(ApiUrl(URL), token, TimeoutSeconds, false) {
    // Goes together with BodyJson in Finished, which reads the whole body where enveloped replies
    // use Data.
    PlainReply = true;
    AddQuery("count", count);
}

engine::Task<void> ApiChallengeRecentTrackIDGetList::Finished() {
    if (!Response->IsSucceed) co_return;
    const Models::JsonReader body = Response->BodyJson();
    if (!body.IsArray()) Models::JsonReader::Fail("track ids", "is not an array");
    std::vector<int64_t> ids;
    ids.reserve(body.Size());
    for (const Models::JsonReader& element : body.Each()) {
        int64_t id = 0;
        // One bad element rejects the whole reply; TrackIDs is assigned only after the loop.
        if (!element.AsInteger(id)) Models::JsonReader::Fail("track ids", "holds a value that is not an integer");
        ids.push_back(id);
    }
    TrackIDs = std::make_shared<const std::vector<int64_t>>(std::move(ids));
}

}  // namespace Tonvale::Api
