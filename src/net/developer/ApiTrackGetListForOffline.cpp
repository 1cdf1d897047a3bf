/*
 * Fetches the tracks for the offline export and, on success only, replaces Tracks with the records
 * ReplyRecords reads under "tracks"; a failed reply leaves it as it was.
 */
#include "net/developer/ApiTrackGetListForOffline.h"

#include "models/catalogue/Track.h"
#include "net/ReplyRecords.h"
#include "net/WebResponse.h"
#include "net/account/AccountReplies.h"

namespace Tonvale::Api {

ApiTrackGetListForOffline::ApiTrackGetListForOffline(const std::string& token) : WebRequestGet(ApiUrl(URL), token, TimeoutSeconds, false) {}

engine::Task<void> ApiTrackGetListForOffline::Finished() {
    if (!Response->IsSucceed) co_return;
    Tracks = ReplyRecords<Models::Track>(*Response, "tracks");
}

}  // namespace Tonvale::Api
