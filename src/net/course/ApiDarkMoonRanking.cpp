/*
 * Asks for one of two rankings, chosen by finger mode at construction, and reads both kinds of
 * reply the same way. The list, the player's row and the standing are collected in locals and then
 * stored together.
 */
#include "net/course/ApiDarkMoonRanking.h"

#include "models/json/JsonReader.h"
#include "net/WebResponse.h"
#include "net/account/AccountReplies.h"

namespace Tonvale::Api {

ApiDarkMoonRanking::ApiDarkMoonRanking(bool isThumb, const std::string& token)
    : WebRequestGet(ApiUrl(isThumb ? ThumbURL : MultiURL), token, TimeoutSeconds, false) {}

engine::Task<void> ApiDarkMoonRanking::Finished() {
    if (!Response->IsSucceed) co_return;
    const Models::JsonReader data = Response->Data();
    // Everything is read before anything is kept, so a row that does not read changes nothing.
    std::vector<Models::RankingDarkMoon> rankings;
    if (data.HasArray("topRankings")) rankings = data.Records<Models::RankingDarkMoon>("topRankings");
    std::shared_ptr<Models::RankingDarkMoon> mine;
    if (data.HasObject("ranking")) mine = std::make_shared<Models::RankingDarkMoon>(data.Record<Models::RankingDarkMoon>("ranking"));
    // A reply with neither field gives -1 and 0, the same values as before any reply; Number means
    // something only beside a FormatType of 0 or 1.
    const int32_t formatType = data.Int("formatType", -1);
    const int32_t number = data.Int("value", 0);
    RankingDarkMoons = std::move(rankings);
    MyRankingDarkMoon = std::move(mine);
    FormatType = formatType;
    Number = number;
}

}  // namespace Tonvale::Api
