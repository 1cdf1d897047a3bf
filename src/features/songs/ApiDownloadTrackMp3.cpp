/*
 * Downloads a track's audio and turns it into a clip. The constructor picks the source once,
 * cached copy or content host, and remembers the choice in fromCache. Send checks the name and
 * runs the request; Finished decodes the bytes and uses fromCache to decide between storing a
 * fresh file and deleting a damaged copy.
 */
#include "features/songs/ApiDownloadTrackMp3.h"

#include <filesystem>
#include <utility>

#include "engine/audio/AudioClip.h"
#include "engine/base/Format.h"
#include "frame/data/CacheHelper.h"
#include "frame/util/Log.h"
#include "net/ServerHosts.h"
#include "net/WebResponse.h"
#include "platform/Files.h"
#include "platform/net/UrlEncoding.h"

namespace Tonvale::Api {

namespace {

// The clip is named without folder or last extension: "song.mp3" gives "song".
std::string ClipName(std::string_view filename) { return std::filesystem::path(filename).stem().string(); }

// The cached copy when there is one, else the content host.
std::string SourceUrl(const std::string& filename, bool& fromCache) {
    std::string path;
    fromCache = Helper::CacheHelper::GetPersistentPath(filename, false, path);
    return fromCache ? "file://" + path
                     : ServerHosts::ContentBaseUrl() + engine::Format(ApiDownloadTrackMp3::URL, platform::EncodePathSegment(filename));
}

}  // namespace

ApiDownloadTrackMp3::ApiDownloadTrackMp3(std::string filename, std::optional<std::string> token)
    : WebRequestGet(std::string(), std::move(token), TimeoutSeconds, false), filename(std::move(filename)) {
    // The base gets an empty address first because the member filename does not exist yet at that
    // point; this-> is needed since the parameter of the same name has been moved from.
    Url = SourceUrl(this->filename, fromCache);
}

engine::Task<void> ApiDownloadTrackMp3::Send() {
    if (auto name = platform::Files::CheckFileName(filename); !name) {
        Log::Error("track audio not fetched: " + name.ErrorMessage());
        co_return;
    }
    co_await WebRequest::Send();
}

bool ApiDownloadTrackMp3::IsSucceed() const { return Response && Response->IsSucceed && Audio; }

std::string ApiDownloadTrackMp3::CachePath(std::string_view filename) { return Helper::CacheHelper::GetPersistantPath(filename); }

engine::Task<void> ApiDownloadTrackMp3::Finished() {
    if (!Response->IsSucceed) co_return;
    Audio = engine::AudioClip::FromBytes(Response->BodyBytes(), ClipName(filename));
    // Only bytes that decoded are stored, and a clip read from the cache is not written back.
    if (Audio && !fromCache) Helper::CacheHelper::SaveCache(filename, Response->BodyBytes());
    if (!Audio && fromCache) {
        // A damaged copy would be read again on every play: drop it, so the next one downloads.
        Log::Warning("the cached track audio does not decode; removed: " + filename);
        (void)platform::Files::Delete(CachePath(filename));
    }
}

}  // namespace Tonvale::Api
