/*
 * Fetches the season numbers and up to three ranking blocks, reading all into locals before
 * storing them.
 */
#include "net/course/ApiDarkAreaRanking.h"

#include "models/json/JsonReader.h"
#include "net/WebResponse.h"
#include "net/account/AccountReplies.h"

namespace Tonvale::Api {

ApiDarkAreaRanking::ApiDarkAreaRanking(const std::string& token) : WebRequestGet(ApiUrl(URL), token, TimeoutSeconds, false) {}

engine::Task<void> ApiDarkAreaRanking::Finished() {
    if (!Response->IsSucceed) co_return;
    const Models::JsonReader data = Response->Data();
    // Everything is read before anything is kept, so a ranking that does not read changes nothing.
    const int32_t currentSeason = data.Int("currentSeason", 0);
    // With neither season key in the reply, the results are CurrentSeason 0, SeasonProgressing
    // false and NextSeason 1.
    const int32_t nextSeason = data.Int("nextSeason", 1);
    std::optional<Models::DarkAreaRankingInfo> acc;
    std::optional<Models::DarkAreaRankingInfo> thumb;
    std::optional<Models::DarkAreaRankingInfo> multi;
    // Without this object all three blocks end up empty, while the season numbers are still
    // stored.
    if (data.HasObject("rankingInfo")) {
        const Models::JsonReader info = data.Child("rankingInfo");
        acc = info.Record<Models::DarkAreaRankingInfo>("acc");
        thumb = info.Record<Models::DarkAreaRankingInfo>("thumb");
        multi = info.Record<Models::DarkAreaRankingInfo>("multi");
    }
    CurrentSeason = currentSeason;
    // Season 0 stands for no running season, so the flag follows from the number and is not read
    // from the reply.
    SeasonProgressing = currentSeason != 0;
    NextSeason = nextSeason;
    AccInfo = std::move(acc);
    ThumbInfo = std::move(thumb);
    MultiFingerInfo = std::move(multi);
}

}  // namespace Tonvale::Api
