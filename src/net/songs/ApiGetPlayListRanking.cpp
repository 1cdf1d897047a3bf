#include "net/songs/ApiGetPlayListRanking.h"

#include "engine/base/Format.h"
#include "models/json/JsonReader.h"
#include "net/WebResponse.h"
#include "net/account/AccountReplies.h"

namespace Tonvale::Api {

ApiGetPlayListRanking::ApiGetPlayListRanking(int64_t mapID, bool isLunatic, const std::string& token)
    : WebRequestGet(ApiUrl(engine::Format(URL, mapID, isLunatic ? 1 : 0)), token, TimeoutSeconds, true),
      MapID(mapID),
      IsLunatic(isLunatic) {}

engine::Task<void> ApiGetPlayListRanking::Finished() {
    if (!Response->IsSucceed) co_return;
    const Models::JsonReader data = Response->Data();
    TopRankings = data.OptionalRecords<Models::Ranking>("topRankings");
    MyRankings = data.OptionalRecords<Models::Ranking>("rankings");
    FriendRankings = data.OptionalRecords<Models::Ranking>("friendRankings");
    MyRankingIndex = data.Long("myRankingIndex");
    StartIndex = data.Int("startIndex");
    MyRanking = data.OptionalRecord<Models::Ranking>("myRanking");
}

}  // namespace Tonvale::Api
