#include "net/songs/ApiGetUserFavorite.h"

#include <memory>
#include <vector>

#include "models/json/JsonReader.h"
#include "net/WebResponse.h"
#include "net/account/AccountReplies.h"

namespace Tonvale::Api {

ApiGetUserFavorite::ApiGetUserFavorite(const std::string& token) : WebRequestGet(ApiUrl(URL), token, TimeoutSeconds, false) {}

engine::Task<void> ApiGetUserFavorite::Finished() {
    if (!Response->IsSucceed) co_return;
    const Models::JsonReader data = Response->Data();
    if (!data.HasArray("userfavorites")) Models::JsonReader::Fail("userfavorites", "is not an array");
    std::vector<int64_t> trackIds;
    for (const Models::JsonReader& favorite : data.Elements("userfavorites"))
        trackIds.push_back(Models::JsonReader::Scoped("userfavorites", [&] { return favorite.Long("TrackPk"); }));
    Favorites = std::make_shared<const std::vector<int64_t>>(std::move(trackIds));
}

}  // namespace Tonvale::Api
