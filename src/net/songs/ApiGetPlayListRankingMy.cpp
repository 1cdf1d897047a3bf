#include "net/songs/ApiGetPlayListRankingMy.h"

#include "engine/base/Format.h"
#include "models/json/JsonReader.h"
#include "net/WebResponse.h"
#include "net/account/AccountReplies.h"

namespace Tonvale::Api {

ApiGetPlayListRankingMy::ApiGetPlayListRankingMy(int64_t mapID, bool isLunatic, const std::string& token)
    : WebRequestGet(ApiUrl(engine::Format(URL, mapID, isLunatic ? 1 : 0)), token, TimeoutSeconds, false) {}

engine::Task<void> ApiGetPlayListRankingMy::Finished() {
    if (!Response->IsSucceed) co_return;
    const Models::JsonReader data = Response->Data();
    MyRankingIndex = data.Long("myRankingIndex");
    StartIndex = data.Int("startIndex");
    MyRanking = data.OptionalRecord<Models::Ranking>("myRanking");
    Rankings = data.OptionalRecords<Models::Ranking>("rankings");
}

}  // namespace Tonvale::Api
