/*
 * Fetches the rankings of the album whose id is formatted into the URL. On success Finished reads
 * four lists and four integers into locals, then moves them into the members in one go, so callers
 * see either the old state or a complete new one.
 */
#include "net/album/ApiGetAlbumRanking.h"

#include <utility>

#include "engine/base/Format.h"
#include "models/json/JsonReader.h"
#include "net/WebResponse.h"
#include "net/account/AccountReplies.h"

namespace Tonvale::Api {

namespace {

// Shared by the four lists, so that they all treat a missing key alike.
std::vector<Models::AlbumRanking> AlbumRankingsOf(const Models::JsonReader& data, std::string_view key) {
    if (!data.HasArray(key)) return {};
    return data.Records<Models::AlbumRanking>(key);
}

}  // namespace

ApiGetAlbumRanking::ApiGetAlbumRanking(int32_t albumID, const std::string& token)
    : WebRequestGet(ApiUrl(engine::Format(URL, albumID)), token, TimeoutSeconds, false) {}

engine::Task<void> ApiGetAlbumRanking::Finished() {
    if (!Response->IsSucceed) co_return;
    const Models::JsonReader data = Response->Data();
    // Everything is read before anything is kept, so a reply that does not read changes nothing.
    std::vector<Models::AlbumRanking> topLegacy = AlbumRankingsOf(data, "topLegacyRankings");
    std::vector<Models::AlbumRanking> topSeason = AlbumRankingsOf(data, "topSeasonRankings");
    std::vector<Models::AlbumRanking> myLegacy = AlbumRankingsOf(data, "myLegacyRankings");
    std::vector<Models::AlbumRanking> mySeason = AlbumRankingsOf(data, "mySeasonRankings");
    // Unlike the lists, the four integers are read with no presence test and no default given
    // here.
    const int32_t myLegacyIndex = data.Int("myLegacyRankingIndex");
    const int32_t legacyStart = data.Int("myLegacyStartIndex");
    const int32_t mySeasonIndex = data.Int("mySeasonRankingIndex");
    const int32_t seasonStart = data.Int("mySeasonStartIndex");
    // From here on there are only vector moves and integer copies, which cannot fail halfway.
    TopLegacyRankings = std::move(topLegacy);
    TopSeasonRankings = std::move(topSeason);
    MyLegacyRankings = std::move(myLegacy);
    MySeasonRankings = std::move(mySeason);
    MyLegacyRankingIndex = myLegacyIndex;
    StartIndexLegacy = legacyStart;
    MySeasonRankingIndex = mySeasonIndex;
    StartIndexSeason = seasonStart;
}

}  // namespace Tonvale::Api
