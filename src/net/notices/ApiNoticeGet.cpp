/*
 * Fetches the notices and keeps only the released ones, in reply order.
 */
#include "net/notices/ApiNoticeGet.h"

#include <utility>

#include "models/json/JsonReader.h"
#include "net/WebResponse.h"
#include "net/account/AccountReplies.h"

namespace Tonvale::Api {

ApiNoticeGet::ApiNoticeGet(const std::string& token) : WebRequestGet(ApiUrl(URL), token, TimeoutSeconds, false) {}

engine::Task<void> ApiNoticeGet::Finished() {
    if (!Response->IsSucceed) co_return;
    // Collected in a local first, so Notices changes once, after the whole reply has been read.
    std::vector<Models::Notice> released;
    for (Models::Notice& notice : Response->Data().Records<Models::Notice>("notices"))
        if (notice.State == Models::StateType::RELEASED) released.push_back(std::move(notice));
    // Replaces the earlier list; if no notice is released, the result is empty.
    Notices = std::move(released);
}

}  // namespace Tonvale::Api
