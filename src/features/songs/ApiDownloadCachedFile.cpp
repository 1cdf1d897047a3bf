/*
 * Fetches a named content file through one GET request, from the local cache when it is there and
 * from the content server otherwise. The source is fixed at construction; after Send() the caller
 * decodes the body and reports the outcome to KeepOrDropCache(), which updates the cache.
 */
#include "features/songs/ApiDownloadCachedFile.h"

#include <utility>

#include "engine/base/Format.h"
#include "frame/data/CacheHelper.h"
#include "frame/util/Log.h"
#include "net/ServerHosts.h"
#include "net/WebResponse.h"
#include "platform/Files.h"
#include "platform/net/UrlEncoding.h"

namespace Tonvale::Api {

ApiDownloadCachedFile::ApiDownloadCachedFile(std::string filename, std::string_view urlFormat,
                                             std::optional<std::string> token, int32_t timeout, std::string_view what)
    : WebRequestGet(std::string(), std::move(token), timeout, false), filename(std::move(filename)), what(what) {
    // The base starts with an empty URL because the real one depends on the cache lookup. The
    // parameter has been moved from by now, hence this->filename.
    std::string path;
    fromCache = Helper::CacheHelper::GetPersistentPath(this->filename, false, path);
    Url = fromCache ? "file://" + path
                    : ServerHosts::ContentBaseUrl() + engine::Format(urlFormat, platform::EncodePathSegment(this->filename));
}

engine::Task<void> ApiDownloadCachedFile::Send() {
    // A rejected name ends the task normally without sending anything, so completion alone doesn't
    // mean a response arrived.
    if (auto name = platform::Files::CheckFileName(filename); !name) {
        Log::Error(what + " not fetched: " + name.ErrorMessage());
        co_return;
    }
    co_await WebRequest::Send();
}

std::string ApiDownloadCachedFile::CachePath(std::string_view filename) {
    return Helper::CacheHelper::GetPersistantPath(filename);
}

// Saving waits for a successful decode, so a broken download is never cached. Deleting a broken
// cached copy lets a later request for that name go to the server. The other two combinations
// leave the cache untouched.
void ApiDownloadCachedFile::KeepOrDropCache(bool decoded) {
    if (decoded && !fromCache) Helper::CacheHelper::SaveCache(filename, Response->BodyBytes());
    if (!decoded && fromCache) {
        Log::Warning("the cached " + what + " does not decode; removed: " + filename);
        (void)platform::Files::Delete(CachePath(filename));
    }
}

}  // namespace Tonvale::Api
