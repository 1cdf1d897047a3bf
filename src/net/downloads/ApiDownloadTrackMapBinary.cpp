/*
 * Turns a track and mode into a chart file name through the current user's chart list, then
 * downloads that file through the persistent cache. The lookup is done during construction, so a
 * later change to the list does not alter the request.
 */
#include "net/downloads/ApiDownloadTrackMapBinary.h"

#include <utility>

#include "engine/base/Format.h"
#include "frame/util/Global.h"
#include "models/catalogue/Map.h"
#include "net/User.h"
#include "net/WebResponse.h"

namespace Tonvale::Api {

ApiDownloadTrackMapBinary::ApiDownloadTrackMapBinary(int64_t trackID, uint8_t mode, std::optional<std::string> token)
    : ApiDownloadCachedFile(ChartFileName(trackID, mode), URL, std::move(token), TimeoutSeconds, "chart", DownloadCacheFolder::PERSISTENT,
                            DownloadCacheFolder::PERSISTENT) {
    // The base was given an empty name in this case; the reason set here tells the log which chart
    // was wanted. The cast makes the mode a plain integer, as uint8_t is usually a character type.
    if (!ChartOf(trackID, mode)) refusedBecause = engine::Format("no chart of track {0} in mode {1}", trackID, static_cast<int>(mode));
}

// Null means either no current user or no matching chart. The pointer does not own the chart, so
// use it before the user's list can change.
const Models::Map* ApiDownloadTrackMapBinary::ChartOf(int64_t trackID, uint8_t mode) {
    const auto user = Global::User();
    if (!user) return nullptr;
    return FirstOf(user->Maps, [&](const Models::Map& m) { return m.TrackID() == trackID && m.Mode() == mode; });
}

std::string ApiDownloadTrackMapBinary::ChartFileName(int64_t trackID, uint8_t mode) {
    const Models::Map* map = ChartOf(trackID, mode);
    return map == nullptr ? std::string() : map->MapFileName();
}

bool ApiDownloadTrackMapBinary::IsSucceed() const { return Succeeded() && !Data.empty(); }

engine::Task<void> ApiDownloadTrackMapBinary::Finished() {
    if (!Response->IsSucceed) co_return;
    const platform::ByteView body = Response->BodyBytes();
    Data.assign(body.begin(), body.end());
    // An empty body is reported as not decoded, so it is not cached.
    co_await KeepOrDropCache(!Data.empty());
}

}  // namespace Tonvale::Api
