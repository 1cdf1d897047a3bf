/*
 * Fetches the best run and, on success, stores it through ReplyOptionalRecord, since a reply
 * without "bestRecord" is a normal case and gives no record.
 */
#include "net/course/ApiDarkAreaBestRecord.h"

#include "models/course/DarkAreaRecord.h"
#include "net/ReplyRecords.h"
#include "net/WebResponse.h"
#include "net/account/AccountReplies.h"

namespace Tonvale::Api {

ApiDarkAreaBestRecord::ApiDarkAreaBestRecord(const std::string& token)
    : WebRequestGet(ApiUrl(URL), token, TimeoutSeconds, false) {}

engine::Task<void> ApiDarkAreaBestRecord::Finished() {
    if (!Response->IsSucceed) co_return;
    DarkAreaBestRecord = ReplyOptionalRecord<Models::DarkAreaRecord>(*Response, "bestRecord");
}

}  // namespace Tonvale::Api
