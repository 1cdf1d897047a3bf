/*
 * Fetches the track list and, on success, stores the records under "tracks" in this request only;
 * the current User is not touched here.
 */
#include "net/catalogue/ApiTrackGetList.h"

#include "models/catalogue/Track.h"
#include "net/ReplyRecords.h"
#include "net/WebResponse.h"
#include "net/account/AccountReplies.h"

namespace Tonvale::Api {

ApiTrackGetList::ApiTrackGetList(const std::string& token) : WebRequestGet(ApiUrl(URL), token, TimeoutSeconds, false) {}

engine::Task<void> ApiTrackGetList::Finished() {
    if (!Response->IsSucceed) co_return;
    Tracks = ReplyRecords<Models::Track>(*Response, "tracks");
}

}  // namespace Tonvale::Api
