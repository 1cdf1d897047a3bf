/*
 * Fetches the player's best chart records as one shared, read-only list.
 */
#include "net/profile/ApiMapRecordGetList.h"

#include "models/catalogue/ChallengeRecord.h"
#include "models/json/JsonReader.h"
#include "net/WebResponse.h"
#include "net/account/AccountReplies.h"

namespace Tonvale::Api {

ApiMapRecordGetList::ApiMapRecordGetList(const std::string& token) : WebRequestGet(ApiUrl(URL), token, TimeoutSeconds, false) {}

engine::Task<void> ApiMapRecordGetList::Finished() {
    if (!Response->IsSucceed) co_return;
    // The pointer is set only once the records are read; a failed reply returns above and leaves
    // it as it was.
    MapRecords = std::make_shared<const std::vector<Models::ChallengeRecord>>(
        Response->Data().Records<Models::ChallengeRecord>("bestRecords"));
}

}  // namespace Tonvale::Api
