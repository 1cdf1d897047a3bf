/*
 * Resolves a track and mode to a chart file name through the current user's map list, downloads
 * that file and keeps its raw bytes in Data.
 */
#include "features/songs/ApiDownloadTrackMapBinary.h"

#include <utility>

#include "frame/util/Global.h"
#include "models/catalogue/Map.h"
#include "net/User.h"
#include "net/WebResponse.h"

namespace Tonvale::Api {

ApiDownloadTrackMapBinary::ApiDownloadTrackMapBinary(int64_t trackID, uint8_t mode, std::optional<std::string> token)
    : ApiDownloadCachedFile(ChartFileName(trackID, mode), URL, std::move(token), TimeoutSeconds, "chart") {}

// Static because it runs while the base class is still being constructed; gives an empty name when
// there is no user or no matching map.
std::string ApiDownloadTrackMapBinary::ChartFileName(int64_t trackID, uint8_t mode) {
    const auto user = Global::User();
    if (!user) return {};
    const Models::Map* map =
        FirstOf(user->Maps, [&](const Models::Map& m) { return m.TrackID() == trackID && m.Mode() == mode; });
    return map == nullptr ? std::string() : map->MapFileName();
}

bool ApiDownloadTrackMapBinary::IsSucceed() const { return Response && Response->IsSucceed && !Data.empty(); }

engine::Task<void> ApiDownloadTrackMapBinary::Finished() {
    if (!Response->IsSucceed) co_return;
    const platform::ByteView body = Response->BodyBytes();
    Data.assign(body.begin(), body.end());
    // No parsing happens here, so a non-empty body counts as decoded.
    KeepOrDropCache(!Data.empty());
}

}  // namespace Tonvale::Api
