/*
 * Fetches files as raw bytes without using the download cache. Both classes copy the reply body
 * into Data, and an empty body counts as a failure even when the transfer succeeded.
 * ApiDownloadTmp then saves the bytes under saveName, while ApiDownloadTrackMidi only keeps them
 * in memory.
 */
#include "net/downloads/ApiDownloadRawFiles.h"

#include <utility>

#include "engine/base/Format.h"
#include "frame/data/CacheHelper.h"
#include "net/ServerHosts.h"
#include "net/WebResponse.h"
#include "platform/net/UrlEncoding.h"

namespace Tonvale::Api {

ApiDownloadTmp::ApiDownloadTmp(std::string filename, std::string saveName, std::optional<std::string> token)
    : ApiDownloadCachedFile(std::move(filename), URL, std::move(token), TimeoutSeconds, "chart copy",
                            DownloadCacheFolder::NONE, DownloadCacheFolder::NONE),
      saveName(std::move(saveName)) {}

bool ApiDownloadTmp::IsSucceed() const { return Succeeded() && !Data.empty(); }

engine::Task<void> ApiDownloadTmp::Finished() {
    if (!Response->IsSucceed) co_return;
    const platform::ByteView body = Response->BodyBytes();
    // BodyBytes gives a view, so the bytes are copied to let Data stand on its own.
    Data.assign(body.begin(), body.end());
    // An empty body is not saved, so it cannot take the place of an earlier file of that name.
    if (!Data.empty()) Helper::CacheHelper::SaveStreamingAssetData(std::string_view(saveName), platform::ByteView(Data));
}

// This class builds its own URL, so it encodes the name as a path segment before filling {0}.
ApiDownloadTrackMidi::ApiDownloadTrackMidi(std::string filename, std::optional<std::string> token)
    : WebRequestGet(ServerHosts::ApiBaseUrl() + engine::Format(URL, platform::EncodePathSegment(filename)), std::move(token),
                    TimeoutSeconds, false) {}

bool ApiDownloadTrackMidi::IsSucceed() const { return Response && Response->IsSucceed && !Data.empty(); }

engine::Task<void> ApiDownloadTrackMidi::Finished() {
    if (!Response->IsSucceed) co_return;
    const platform::ByteView body = Response->BodyBytes();
    Data.assign(body.begin(), body.end());
}

}  // namespace Tonvale::Api
