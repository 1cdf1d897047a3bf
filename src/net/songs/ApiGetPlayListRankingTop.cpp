#include "net/songs/ApiGetPlayListRankingTop.h"

#include "engine/base/Format.h"
#include "models/json/JsonReader.h"
#include "net/WebResponse.h"
#include "net/account/AccountReplies.h"

namespace Tonvale::Api {

ApiGetPlayListRankingTop::ApiGetPlayListRankingTop(int64_t mapID, bool isLunatic, const std::string& token)
    : WebRequestGet(ApiUrl(engine::Format(URL, mapID, isLunatic ? 1 : 0)), token, TimeoutSeconds, false) {}

engine::Task<void> ApiGetPlayListRankingTop::Finished() {
    if (!Response->IsSucceed) co_return;
    Rankings = Response->Data().OptionalRecords<Models::Ranking>("rankings");
}

}  // namespace Tonvale::Api
